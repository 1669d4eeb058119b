/*
 * Exercises the sandbox components in a physics world that the tests advance by steps, seconds or
 * frames. Entities are spawned from JSON text, so their component types must be registered before
 * the first Spawn. Most tests place one component in a small setup whose numbers can be worked out
 * by hand, then compare motion, material values, particles or log entries. The last test loads the
 * real Sandbox scene and checks that its parts work together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/Scenes.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/render/LineVisual.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteVisual.h"
#include "game/debug/SandboxHitFlash.h"
#include "game/debug/SandboxJumper.h"
#include "game/debug/SandboxTypes.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace Engine;
using namespace Tarvolin::Debug;

namespace {

class SandboxTest : public Tarvolin::Testing::PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // Templates name their components by type string, so this has to run before a test spawns
        // anything.
        SandboxTypes::Register();
    }

    /// Builds an entity from template text, the way the Sandbox scene authors it.
    static Entity& Spawn(const std::string& json) {
        std::string error;
        auto document = JsonValue::Parse(json, error);
        EXPECT_TRUE(document) << error;
        auto authored = Template::FromJson(*document, "Templates/Test.json");
        EXPECT_TRUE(authored);
        return Templates::Copy(*authored);
    }

    /// A unit as the Sandbox has them: a rotation-locked 0.5 × 0.8 capsule body at `at` with extra components.
    static Entity& Unit(Vector2 at, const std::string& components, const std::string& children = "") {
        // `components` is spliced in after a comma, so it must hold at least one component object;
        // `children` may stay empty.
        return Spawn(R"({"name": "Unit", "transform": {"position": [)" + std::to_string(at.x) + ", " + std::to_string(at.y) +
                     R"(]}, "components": [{"type": "PhysicsBody", "freezeRotation": true},
                        {"type": "CapsuleCollider", "size": [0.5, 0.8]}, )" +
                     components + R"(], "children": [)" + children + "]}");
    }

    // Reads the value from the sprite's material, which shows that the flash reached what is
    // drawn. The entity needs a SpriteVisual below it.
    static float Blend(const Entity& e) {
        return e.FindBelow<SpriteVisual>()->GetMaterial().GetFloat(Material::HitEffectBlend);
    }
};

TEST_F(SandboxTest, WalkerAcceleratesByItsForceButNeverPushesPastItsMaximumSpeed) {
    struct Case {
        const char* walker;
        float startVelocity;
        float seconds;
        float expectedVelocity;
    };
    // In the capped cases a force of 40 on mass 2 gives 20 m/s², so 1.2 m/s is reached after 0.06
    // s and the rest of the second shows that it holds. Starting at -3, the body needs 4.2 / 20 =
    // 0.21 s to turn round and reach the cap.
    const Case cases[] = {
        // Free of gravity and friction, mass 2: Δv = force / mass · t until the cap.
        {R"("direction": 1, "force": 1, "maxSpeed": 5)", 0, 0.5f, 0.25f},
        {R"("direction": 1, "force": 40, "maxSpeed": 1.2)", 0, 1, 1.2f},
        {R"("direction": -1, "force": 40, "maxSpeed": 1.2)", 0, 1, -1.2f},
        // A body knocked faster than the walk is left to slow down by itself, never braked.
        {R"("direction": 1, "force": 40, "maxSpeed": 1.2)", 5, 0.5f, 5},
        {R"("direction": 1, "force": 40, "maxSpeed": 1.2)", -3, 1, 1.2f},
        {R"("direction": 0, "force": 40, "maxSpeed": 1.2)", 0, 0.5f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.walker);
        Entity& unit = Unit({0, 5}, std::string(R"({"type": "SandboxWalker", )") + c.walker + "}");
        PhysicsBody& body = BodyOf(unit);
        body.SetGravityScale(0);
        body.SetMass(2);
        Steps(1);  // the walker's steps begin after its first frame
        body.SetLinearVelocity({c.startVelocity, 0});
        float fastestAfterStart = -1e9f;
        // Rounded because the float quotient may fall just under a whole number: 0.5 s at 0.02 s a
        // step must give 25 steps, not 24.
        for (int i = 0; i < int(std::lround(c.seconds / Time::FixedDeltaTime)); ++i) {
            Steps(1);
            // Leftward cases are mirrored, so the maximum always measures speed in the walking
            // direction: -1.2 is recorded as 1.2.
            fastestAfterStart = std::max(fastestAfterStart, body.LinearVelocity().x * (c.expectedVelocity < 0 ? -1 : 1));
        }
        EXPECT_NEAR(body.LinearVelocity().x, c.expectedVelocity, 1e-3f);
        // The end speed alone would miss a brief overshoot. The limit is the cap or a faster
        // start: 5 for the body knocked forward, 1.2 for the one starting at -3.
        EXPECT_LE(fastestAfterStart, std::max(std::abs(c.expectedVelocity), c.startVelocity) + 1e-3f);
        // The next case spawns at the same spot and must not collide with this unit.
        DestroyNow(&unit);
    }
}

TEST_F(SandboxTest, JumperJumpsOnceItsIntervalIsOverAndOnlyFromTheGround) {
    Ground();
    // The capsule is 0.8 high, so a centre at 0.41 puts its lower end at y = 0.01, and it stands
    // almost at once.
    Entity& unit = Unit({0, 0.41f}, R"({"type": "SandboxJumper", "impulse": 4, "interval": 0.5})");
    auto& jumper = *unit.Find<SandboxJumper>();
    Steps(10);  // 0.2 s: standing, the interval not over yet
    EXPECT_TRUE(jumper.IsGrounded());
    EXPECT_EQ(jumper.JumpCount(), 0);
    Steps(16);  // past 0.5 s
    EXPECT_EQ(jumper.JumpCount(), 1);
    EXPECT_GT(BodyOf(unit).LinearVelocity().y, 3);  // Δv = 4 N·s / 1 kg, less one step of gravity
    Steps(25);  // 0.5 s on: the interval is over again while it is still in the air, so it waits for the landing
    EXPECT_FALSE(jumper.IsGrounded());
    EXPECT_EQ(jumper.JumpCount(), 1);
    // Long enough to land and take off again. The exact count of 2 also shows that the wait in the
    // air did not store up an extra jump.
    Steps(40);
    EXPECT_EQ(jumper.JumpCount(), 2);

    // The interval of 0.1 s runs out several times within these 0.6 s, but from a height of 60 the
    // unit never reaches the ground, so it may not jump. It spawns at x = 5, away from the first
    // unit.
    Entity& falling = Unit({5, 60}, R"({"type": "SandboxJumper", "impulse": 4, "interval": 0.1})");
    Steps(30);
    EXPECT_EQ(falling.Find<SandboxJumper>()->JumpCount(), 0);
}

TEST_F(SandboxTest, JumperPuffsItsDustAtEachTakeOff) {
    Ground();
    // With a rate of 0 and no play on activation, particles can come only from the jumper's burst.
    // The fixed 5 s lifetime keeps them all alive until they are counted.
    Entity& unit = Unit({0, 0.41f}, R"({"type": "SandboxJumper", "interval": 0.2, "dust": "Dust", "dustCount": 9})",
                        R"({"name": "Dust", "components": [{"type": "ParticleEmitter",
                            "settings": {"playOnActivate": false, "rate": 0, "lifetime": [5, 5]}}]})");
    auto& dust = *unit.FindBelow<ParticleEmitter>();
    Steps(5);
    EXPECT_EQ(dust.ParticleCount(), 0u);
    // 15 steps make 0.3 s, past the 0.2 s interval but too short for a second jump.
    Steps(10);
    EXPECT_EQ(unit.Find<SandboxJumper>()->JumpCount(), 1);
    EXPECT_EQ(dust.ParticleCount(), 9u);
}

TEST_F(SandboxTest, HitFlashLightsUpWhenAMovingBodyHitsAndFadesBackOverItsTime) {
    Ground();
    Entity& unit = Unit({0, 0.5f}, R"({"type": "SandboxHitFlash", "fadeSeconds": 0.25, "minimumSpeed": 1})",
                        R"({"name": "Body", "components": [{"type": "SpriteVisual"}]})");
    auto& flash = *unit.Find<SandboxHitFlash>();
    Seconds(0.5f);  // dropping onto the static ground does not flash
    EXPECT_EQ(Blend(unit), 0);

    Entity& ball = Ball({0, 3});
    BodyOf(ball).SetLinearVelocity({0, -6});
    // Stops at the very step that sets off the flash, so the blend is read at its full 1 before it
    // fades. The limit of 60 steps ends the loop if no hit comes.
    for (int i = 0; i < 60 && flash.Blend() == 0; ++i) Steps(1);
    EXPECT_EQ(Blend(unit), 1);
    // Half of the 0.25 s fade, hence a blend near 0.5. The next wait brings the total to 0.275 s,
    // just past the end.
    Seconds(0.125f);
    EXPECT_NEAR(Blend(unit), 0.5f, 0.1f);
    Seconds(0.15f);
    EXPECT_EQ(Blend(unit), 0);
}

TEST_F(SandboxTest, HitFlashIgnoresTouchesSlowerThanItsMinimumSpeed) {
    Ground();
    Entity& unit = Unit({0, 0.4f}, R"({"type": "SandboxHitFlash", "minimumSpeed": 3})",
                        R"({"name": "Body", "components": [{"type": "SpriteVisual"}]})");
    // The capsule's top is at 0.8 and the ball has a radius of 0.25, so only 0.15 of fall is left
    // to add to its speed of 1 before they touch.
    Entity& ball = Ball({0, 1.2f});
    BodyOf(ball).SetLinearVelocity({0, -1});
    Seconds(0.5f);
    EXPECT_EQ(Blend(unit), 0);
}

TEST_F(SandboxTest, GroundColliderFollowsTheDrawnCurve) {
    // A straight slope from (-4, 2) down to (4, -2), y = -x / 2, filled down to y = -6.
    Entity& ground = Spawn(R"({"name": "Ground", "components": [
        {"type": "SplineShape", "bottom": -6, "points": [{"position": [-4, 2]}, {"position": [4, -2]}]},
        {"type": "SandboxGround"}]})");
    auto* collider = ground.Find<PolygonCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(collider->Mode(), EPolygonMode::Outline);
    for (float x : {-3.f, 0.f, 2.f}) {
        SCOPED_TRACE(x);
        // A centre 0.05 under the line with radius 0.1 crosses the outline. One 0.2 above it is
        // 0.2 / √1.25 ≈ 0.18 away from the slope, beyond the radius, so it touches nothing.
        EXPECT_EQ(Physics::QueryCircle({x, -x / 2 - 0.05f}, 0.1f).size(), 1u);
        EXPECT_TRUE(Physics::QueryCircle({x, -x / 2 + 0.2f}, 0.1f).empty());
    }
    // The slope is at y = -0.5 below this point, so the ball starts just clear of it and drops on.
    Entity& ball = Ball({1, 0});
    Seconds(1);
    Vector2 at = PositionOf(ball);
    EXPECT_GT(at.x, 1.5f) << "rolls down the slope";
    // The radius is measured at right angles to the slope, but this difference is vertical. For a
    // slope of 1/2 the factor is √(1 + 1/4), which gives about 0.28.
    EXPECT_NEAR(at.y - -at.x / 2, 0.25f * std::sqrt(1.25f), 0.03f) << "its centre one radius off the slope";
}

TEST_F(SandboxTest, GroundWithTooFewPointsIsReportedAndGetsNoShape) {
    Spawn(R"({"name": "Flat", "components": [{"type": "SplineShape", "points": [{"position": [0, 0]}]},
              {"type": "SandboxGround"}]})");
    EXPECT_TRUE(HasLog(ELogLevel::Error, {"'Flat'", "too few"}));
    EXPECT_TRUE(Physics::QueryCircle({0, 0}, 1).empty());
}

TEST_F(SandboxTest, AimLineArcsBetweenItsEndsAndEmptiesWhenOneIsGone) {
    Entity& root = Spawn(R"({"name": "Skirmish", "children": [
        {"name": "From", "transform": {"position": [-2, 1]}},
        {"name": "To", "transform": {"position": [6, 1]}},
        {"name": "Aim", "components": [{"type": "SandboxAimLine", "from": "From", "to": "To", "rise": 0.25, "points": 5}]}]})");
    Frames(1);
    // The template lists no LineVisual, so finding one shows that the aim line brings its own.
    auto& line = *root.FindBelow<LineVisual>();
    // An ASSERT, since the checks below index up to p[4].
    ASSERT_EQ(line.PositionCount(), 5u);
    const auto& p = line.Positions();
    EXPECT_NEAR(p[0].x, -2, 1e-4f);
    EXPECT_NEAR(p[0].y, 1, 1e-4f);
    EXPECT_NEAR(p[1].y, 1 + 1.5f, 1e-4f);  // 4 · height · t · (1 - t) at t = 1/4
    EXPECT_NEAR(p[2].x, 2, 1e-4f);
    EXPECT_NEAR(p[2].y, 1 + 2, 1e-4f);  // the middle, raised by a quarter of the distance of 8
    EXPECT_NEAR(p[4].x, 6, 1e-4f);
    EXPECT_NEAR(p[4].y, 1, 1e-4f);

    // Only the target goes; the entity that holds `line` stays, so the reference can still be used
    // after the next frame.
    DestroyNow(&root.GetTransform().FindChild("To")->GetEntity());
    Frames(1);
    EXPECT_EQ(line.PositionCount(), 0u);
}

TEST_F(SandboxTest, SandboxSceneLoadsCleanlyAndItsBallKnocksTheStackOver) {
    Scene* scene = Scenes::LoadNow("Scenes/Sandbox");
    ASSERT_NE(scene, nullptr);
    Scenes::SetCurrent(*scene);
    // Checked before any time passes, so it covers problems from loading alone.
    for (const LogRecord& r : Logged()) EXPECT_LT(r.level, ELogLevel::Warning) << r.message;
    Transform* top = nullptr;
    Transform *blue = nullptr, *orange = nullptr;
    // The crate is a root of the scene, while the two units are children of the Skirmish root.
    for (Entity* root : scene->Roots()) {
        if (root->Name() == "Crate6") top = &root->GetTransform();
        if (root->Name() == "Skirmish") {
            blue = root->GetTransform().FindChild("Blue");
            orange = root->GetTransform().FindChild("Orange");
        }
    }
    ASSERT_TRUE(top && blue && orange);
    Vector2 topStart = top->Position().XY();
    float gapStart = orange->Position().x - blue->Position().x;
    Seconds(2);
    EXPECT_GT(Vector2::Distance(top->Position().XY(), topStart), 0.5f) << "the top crate is still in place";
    // The distance is signed, with Orange starting on the right, so walking toward each other
    // makes it smaller.
    EXPECT_LT(orange->Position().x - blue->Position().x, gapStart - 1) << "the units did not walk toward each other";
    EXPECT_GE(orange->GetEntity().Find<SandboxJumper>()->JumpCount(), 1);
}

}  // namespace
