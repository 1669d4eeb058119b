/*
 * Checks how a physics body reacts to forces, impulses, mass, constraints, materials, authored
 * JSON fields and changes made to its transform by other code. The tests build entities with Ball,
 * Crate and Ground, run whole physics steps with Steps, then read velocity or position back.
 * Floating removes gravity where it would blur the numbers. Pusher and SpeedLimit act from inside
 * the step through OnPhysicsStep. The expected values rest on a fixed step of 0.02 s, so 50 steps
 * are one second, and on tolerances that absorb solver error.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/JsonText.h"
#include "engine/physics/CapsuleCollider.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace Engine;

namespace {
class PhysicsBodyTest : public Tarvolin::Testing::PhysicsTest {};

/// Pushes its body with the same force in every physics step.
class Pusher : public Component {
public:
    Vector2 force;
    // The force has to be given again in each step because an applied force lasts for one step
    // only.
    void OnPhysicsStep() override { Find<PhysicsBody>()->ApplyForce(force); }
};

/// Keeps its body's speed at or below a limit, as a behaviour would in its physics step.
class SpeedLimit : public Component {
public:
    float maxSpeed = 2;
    void OnPhysicsStep() override {
        PhysicsBody& body = *Find<PhysicsBody>();
        Vector2 v = body.LinearVelocity();
        // Rescaling keeps the direction and changes only the length. With a limit of zero or more,
        // v cannot be the zero vector here, so normalizing it is well defined.
        if (v.Length() > maxSpeed) body.SetLinearVelocity(v.Normalized() * maxSpeed);
    }
};

// The entity must already have a PhysicsBody, since the lookup is dereferenced directly. Returning
// the same entity lets the call wrap Ball or Crate and be passed straight to BodyOf.
Entity& Floating(Entity& e, float mass) {
    PhysicsBody& body = *e.Find<PhysicsBody>();
    body.SetGravityScale(0);
    body.SetMass(mass);
    return e;
}
}  // namespace

TEST_F(PhysicsBodyTest, ImpulseChangesVelocityAtOnceWhileForceActsOverTheStep) {
    PhysicsBody& kicked = BodyOf(Floating(Ball({0, 0}, "Kicked"), 2));
    PhysicsBody& pushed = BodyOf(Floating(Ball({0, 5}, "Pushed"), 2));
    kicked.ApplyImpulse({10, 0});
    pushed.ApplyForce({10, 0});
    Steps(1);
    // The impulse gives 10 / 2 = 5 units per second, while the same number as a force gives only
    // 10 · 0.02 / 2 = 0.1 after one step.
    EXPECT_NEAR(kicked.LinearVelocity().x, 10.f / 2, 1e-4f) << "impulse = m·Δv";
    EXPECT_NEAR(pushed.LinearVelocity().x, 10.f * Time::FixedDeltaTime / 2, 1e-4f) << "force · dt = m·Δv";
    Steps(1);
    EXPECT_NEAR(pushed.LinearVelocity().x, 10.f * Time::FixedDeltaTime / 2, 1e-4f) << "a force lasts one step";
}

TEST_F(PhysicsBodyTest, ForceAppliedEveryStepForOneSecondMatchesAnImpulseOfTheSameSize) {
    Entity& e = Floating(Ball({0, 0}), 2);
    Steps(1);  // the pusher's steps begin after its first frame
    e.Add<Pusher>().force = {10, 0};
    Steps(1);
    // With the pusher's first frame already spent, these 50 steps of 0.02 s push for exactly one
    // second: 50 · 10 · 0.02 / 2 = 5.
    Steps(50);
    EXPECT_NEAR(BodyOf(e).LinearVelocity().x, 10.f * 1 / 2, 1e-3f);
}

TEST_F(PhysicsBodyTest, HeavyBodyIsBarelyMovedByALightOneWhileAnEqualOneIsPushedAway) {
    // The bullet brings a momentum of 1 · 10. Against mass 999 the target gains about 0.01 if the
    // two stay together and 0.02 in a perfect bounce, both under 0.03. Against mass 1 it gains at
    // least about 5, well over 3.
    for (float heavyMass : {999.f, 1.f}) {
        Entity& target = Floating(Crate({0, 0}, "Target"), heavyMass);
        Entity& bullet = Floating(Ball({-3, 0}, "Bullet"), 1);
        BodyOf(bullet).SetLinearVelocity({10, 0});
        Steps(30);
        float pushed = BodyOf(target).LinearVelocity().x;
        if (heavyMass > 1) {
            EXPECT_LT(std::fabs(pushed), 0.03f);
            EXPECT_LT(BodyOf(bullet).LinearVelocity().x, 1.f) << "the light body is stopped";
        } else {
            EXPECT_GT(pushed, 3.f);
        }
        // Both rounds use the same positions, so the first pair must be gone before the second is
        // created.
        DestroyNow(&target);
        DestroyNow(&bullet);
    }
}

TEST_F(PhysicsBodyTest, VelocitySetInThePhysicsStepIsWhatTheStepUses) {
    Entity& ball = Ball({0, 100});
    ball.Add<SpeedLimit>().maxSpeed = 2;
    Steps(1);
    float startY = PositionOf(ball).y;
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        // The clamp runs before the step adds gravity, so the speed read afterwards may exceed the
        // limit by one step of falling: 2 + 9.81 · 0.02 ≈ 2.196.
        ASSERT_LE(BodyOf(ball).LinearVelocity().Length(), 2 + 9.81f * Time::FixedDeltaTime + 1e-3f);
    }
    EXPECT_NEAR(startY - PositionOf(ball).y, 2 * 2.f, 0.3f) << "two seconds at the clamped speed";
}

TEST_F(PhysicsBodyTest, MassIsSetDirectlyAndBadMassIsLoggedAndIgnored) {
    PhysicsBody& body = BodyOf(Crate({0, 0}, "Crate", {3, 3}));
    body.SetMass(999);
    EXPECT_EQ(body.Mass(), 999);
    body.SetGravityScale(0);
    // An impulse equal to the mass must give a speed of exactly 1. A mass worked out from the 3 by
    // 3 shape would give another result.
    body.ApplyImpulse({999, 0});
    Steps(1);
    EXPECT_NEAR(body.LinearVelocity().x, 1, 1e-4f) << "the shape's area does not change the mass";
    body.SetMass(-1);
    // NAN fails every ordered comparison, so a plain "less than zero" test would let it through.
    // The mass must still be 999 after both calls.
    body.SetMass(NAN);
    EXPECT_EQ(body.Mass(), 999);
    EXPECT_TRUE(HasLog(ELogLevel::Warning, {"mass", "-1"}));
}

TEST_F(PhysicsBodyTest, BodyAddedToAnEntityWithCollidersCarriesThemAndTheyTurnStaticWhenItGoes) {
    Ground();
    Entity& e = Entity::Create("Block");
    e.GetTransform().SetPosition({0, 3});
    auto& box = e.Add<BoxCollider>();
    // These 20 steps are 0.4 s, in which a falling body would drop about 0.8 units, so an
    // unchanged height proves the collider is static.
    Steps(20);
    EXPECT_EQ(box.AttachedBody(), nullptr);
    EXPECT_FLOAT_EQ(PositionOf(e).y, 3) << "static without a body";

    auto& body = e.Add<PhysicsBody>();
    EXPECT_EQ(box.AttachedBody(), &body);
    Steps(100);
    EXPECT_NEAR(PositionOf(e).y, 0.5f, 0.02f) << "fell onto the ground";

    // The body reference dangles from here on, so only the box and the entity are used below.
    DestroyNow(&body);
    EXPECT_EQ(box.AttachedBody(), nullptr);
    e.GetTransform().SetPosition({0, 3});
    Steps(20);
    EXPECT_FLOAT_EQ(PositionOf(e).y, 3);
}

TEST_F(PhysicsBodyTest, BodyMovedTurnedOrReparentedByCodeStartsFromItsNewWorldPose) {
    Ground();
    Entity& crate = Crate({0, 0.5f});
    Steps(50);
    crate.GetTransform().SetPosition({5, 3});
    crate.GetTransform().SetRotation(30);
    // A single step is enough to show that the pose set by code wins over the one the body was
    // resting at. Gravity moves the crate by only a few millimetres in that time.
    Steps(1);
    EXPECT_NEAR(PositionOf(crate).x, 5, 1e-3f) << "teleported";
    EXPECT_GT(PositionOf(crate).y, 2.9f);
    EXPECT_NEAR(crate.GetTransform().Rotation(), 30, 0.5f);

    Entity& holder = Entity::Create("Holder");
    holder.GetTransform().SetPosition({10, 2});
    holder.GetTransform().SetRotation(90);
    // A turned and mirrored parent makes the crate's local pose differ from its world pose, so a
    // body that mixed up the two would jump.
    holder.GetTransform().SetLocalScale({-1, 1, 1});
    Vector2 before = PositionOf(crate);
    crate.GetTransform().SetParent(&holder.GetTransform());
    Steps(1);
    EXPECT_NEAR(PositionOf(crate).x, before.x, 0.01f) << "re-parenting keeps the world pose";
    EXPECT_NEAR(PositionOf(crate).y, before.y, 0.05f);
    // Three seconds leave time to fall from about 3, tip over from 30 degrees and settle on a
    // side, with the centre half a unit above the ground.
    Steps(150);
    EXPECT_NEAR(PositionOf(crate).y, 0.5f, 0.05f) << "and it still falls and rests as one";
}

TEST_F(PhysicsBodyTest, FreezeRotationStopsTurningUntilConstraintsAreReleased) {
    PhysicsBody& body = BodyOf(Floating(Crate({0, 0}), 1));
    body.SetFreezeRotation(true);
    body.ApplyAngularImpulse(1);
    Steps(1);
    EXPECT_EQ(body.AngularVelocity(), 0);
    body.ReleaseConstraints();
    EXPECT_FALSE(body.FreezeRotation());
    // The impulse is given anew because the one applied while frozen had no lasting effect. A
    // uniform unit square of mass 1 has an inertia of 1/6, so it would spin at about 6 radians or
    // 344 degrees per second, far above the bound of 10.
    body.ApplyAngularImpulse(1);
    Steps(1);
    EXPECT_GT(body.AngularVelocity(), 10);
    body.SetAngularVelocity(-360);
    EXPECT_NEAR(body.AngularVelocity(), -360, 1e-3f) << "degrees per second";
}

TEST_F(PhysicsBodyTest, MaterialSwappedDuringASlideChangesTheFrictionOfTheTouchGoingOn) {
    Ground();
    Entity& crate = Crate({0, 0.5f});
    PhysicsBody& body = BodyOf(crate);
    body.SetMaterial(PhysicsMaterial{0, 0});
    Steps(5);
    body.SetLinearVelocity({5, 0});
    Steps(25);
    EXPECT_NEAR(body.LinearVelocity().x, 5, 0.05f) << "no friction";

    // The crate is still lying on the ground, so the touch began with the old friction. The new
    // value must reach that running contact without the two separating first.
    body.SetMaterial(PhysicsMaterial{1, 0});
    Steps(75);
    EXPECT_NEAR(body.LinearVelocity().x, 0, 0.01f) << "the new friction stopped it";

    // The body keeps its friction of 1 here, so sliding on undamped can only come from the
    // collider's own material.
    crate.Find<BoxCollider>()->SetMaterial(PhysicsMaterial{0, 0});
    body.SetLinearVelocity({5, 0});
    Steps(25);
    EXPECT_NEAR(body.LinearVelocity().x, 5, 0.05f) << "the collider's own material wins over the body's";
}

TEST_F(PhysicsBodyTest, AuthoredFieldsAreReadAndApplied) {
    Entity& e = Entity::Create("Authored");
    auto& body = e.Add<PhysicsBody>();
    ASSERT_TRUE(FromJsonText(R"({"bodyType": "Kinematic", "mass": 3, "gravityScale": 0.5, "freezeRotation": true})", body));
    EXPECT_EQ(body.BodyType(), EBodyType::Kinematic);
    EXPECT_EQ(body.Mass(), 3);
    EXPECT_EQ(body.GravityScale(), 0.5f);
    EXPECT_TRUE(body.FreezeRotation());
    // The velocity of 1 over 50 steps of 0.02 s moves the entity by 1. The gravity scale of 0.5 is
    // set as well, yet y must stay at 0.
    body.SetLinearVelocity({1, 0});
    Steps(50);
    EXPECT_NEAR(PositionOf(e).x, 1, 1e-3f) << "kinematic: moves by its velocity only, no gravity";
    EXPECT_NEAR(PositionOf(e).y, 0, 1e-5f);

    auto& capsule = e.Add<CapsuleCollider>();
    ASSERT_TRUE(FromJsonText(R"({"sensor": true, "offset": [0, 1], "size": [3, 1], "direction": "Horizontal"})", capsule));
    EXPECT_TRUE(capsule.IsSensor());
    EXPECT_EQ(capsule.Direction(), ECapsuleDirection::Horizontal);
    // The bounds are in world space: the entity is at about (1, 0) by now, and the offset of (0,
    // 1) puts their centre at y = 1.
    BoundingBox bounds = capsule.Bounds();
    EXPECT_NEAR(bounds.size.x, 3, 1e-4f);
    EXPECT_NEAR(bounds.size.y, 1, 1e-4f);
    EXPECT_NEAR(bounds.center.y, 1, 1e-4f);
}
