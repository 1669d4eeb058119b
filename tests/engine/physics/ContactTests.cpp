/*
 * Checks which contacts are delivered, to whom and with what values, and how layers and scenes
 * decide what may touch. Bodies are dropped onto grounds with their tops at known heights; after
 * enough steps the tests read recorders on both entities and the resting position. Small
 * components change or destroy entities from inside OnContact, where an immediate destruction is
 * refused and put off to the end of the frame. The layer tests change masks, the collision matrix
 * or an entity's layer while bodies rest or fall, and expect the change to take hold.
 */
#include <gtest/gtest.h>

#include "engine/core/Scenes.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace Engine;
using Tarvolin::Testing::ContactRecorder;

namespace {
class ContactTest : public Tarvolin::Testing::PhysicsTest {};

/// Destroys the other entity of every contact, at once or at the end of the frame.
class Crusher : public Component {
public:
    bool immediately = false;
    int contacts = 0;
    void OnContact(const Contact& contact) override {
        ++contacts;
        // Inside this hook both branches end the same way, with the other entity gone at the end
        // of the frame, but DestroyNow also logs an error.
        if (immediately) DestroyNow(&contact.other->GetEntity());
        else Destroy(&contact.other->GetEntity());
    }
};

/// On its first contact turns its body kinematic and adds a collider: changes made from inside a hook.
class Freezer : public Component {
public:
    void OnContact(const Contact&) override {
        // The added box doubles as the mark that the change is done, so later contacts do not add
        // another one. This needs an entity that starts without a BoxCollider, such as a ball.
        if (Find<BoxCollider>()) return;
        Find<PhysicsBody>()->SetBodyType(EBodyType::Kinematic);
        // Gravity does not move a kinematic body, but it would carry on at the velocity it landed
        // with, so that is cleared.
        Find<PhysicsBody>()->SetLinearVelocity({});
        GetEntity().Add<BoxCollider>().SetSize({2, 0.2f});
    }
};

/// Destroys its own entity at once on contact, while the delivery to that entity is under way (which is refused).
class SelfDestruct : public Component {
public:
    void OnContact(const Contact&) override { DestroyNow(&GetEntity()); }
};

class Tally : public Component {
public:
    // Must be set before the first contact, as the hook writes through it unchecked. The counter
    // lives in the test and so can still be read once this component is destroyed with its entity.
    int* count = nullptr;
    void OnContact(const Contact&) override { ++*count; }
};

int LayerNamed(const char* name) { return Layers::NameToIndex(name); }
}  // namespace

TEST_F(ContactTest, ContactReportsRelativeVelocityAndNormalsFromEachSide) {
    Entity& ground = Ground();
    auto& groundHits = ground.Add<ContactRecorder>();
    Entity& ball = Ball({0, 5.25f});
    auto& ballHits = ball.Add<ContactRecorder>();
    Steps(80);

    ASSERT_EQ(ballHits.contacts.size(), 1u);
    ASSERT_EQ(groundHits.contacts.size(), 1u);
    const auto& seenByBall = ballHits.contacts[0];
    EXPECT_EQ(seenByBall.other, "Ground");
    // The ball's centre falls from 5.25 to its radius of 0.25, which is 5 units, so it lands at
    // sqrt(2 * 9.81 * 5), about 9.9 units per second. The tolerance of 0.4 is about two steps of
    // gravity at 0.02 s each.
    float impactSpeed = std::sqrt(2 * 9.81f * 5);
    // The other side's velocity minus one's own: 0 - (-9.9) = 9.9 seen by the ball, and -9.9 seen
    // by the ground below.
    EXPECT_NEAR(seenByBall.relativeVelocity.y, impactSpeed, 0.4f) << "the ground comes up at the ball";
    EXPECT_NEAR(seenByBall.relativeVelocity.x, 0, 1e-4f);
    ASSERT_FALSE(seenByBall.points.empty());
    EXPECT_NEAR(seenByBall.points[0].normal.x, 0, 1e-4f);
    EXPECT_NEAR(seenByBall.points[0].normal.y, 1, 1e-4f) << "from the ground towards the ball";
    EXPECT_NEAR(seenByBall.points[0].point.y, 0, 0.1f);

    const auto& seenByGround = groundHits.contacts[0];
    EXPECT_EQ(seenByGround.other, "Ball");
    EXPECT_NEAR(seenByGround.relativeVelocity.y, -impactSpeed, 0.4f);
    ASSERT_FALSE(seenByGround.points.empty());
    EXPECT_NEAR(seenByGround.points[0].normal.y, -1, 1e-4f);
}

TEST_F(ContactTest, ContactReachesTheEntityHoldingTheBodyOfAChildCollider) {
    Ground();
    Entity& unit = Entity::Create("Unit");
    unit.GetTransform().SetPosition({0, 2});
    unit.Add<PhysicsBody>();
    auto& unitHits = unit.Add<ContactRecorder>();
    Entity& foot = Entity::Create("Foot", &unit.GetTransform());
    // The foot has a collider but no body of its own, so it belongs to the unit's body, and one
    // landing is reported to both entities.
    foot.Add<CircleCollider>().SetRadius(0.2f);
    auto& footHits = foot.Add<ContactRecorder>();
    Steps(60);
    EXPECT_EQ(unitHits.contacts.size(), 1u);
    EXPECT_EQ(footHits.contacts.size(), 1u);
}

TEST_F(ContactTest, CompoundColliderTouchingWithSeveralPiecesReportsOneContact) {
    Ground();
    Entity& log = Entity::Create("Log");
    log.GetTransform().SetPosition({0, 1});
    log.Add<PhysicsBody>();
    auto& capsule = log.Add<CapsuleCollider>();
    capsule.SetSize({3, 0.5f});
    capsule.SetDirection(ECapsuleDirection::Horizontal);
    auto& hits = log.Add<ContactRecorder>();
    Steps(100);
    // The capsule lies along the ground and touches it in more than one place, which must still
    // count as one touch between the two entities.
    EXPECT_EQ(hits.contacts.size(), 1u);
    EXPECT_NEAR(capsule.Bounds().min.y, 0, 0.02f) << "lying flat on the ground";
}

TEST_F(ContactTest, SensorReportsOverlapsOnBothSidesAndStopsNothing) {
    Entity& gate = Entity::Create("Gate");
    gate.GetTransform().SetPosition({0, 2});
    auto& sensor = gate.Add<BoxCollider>();
    sensor.SetSize({2, 1});
    // The gate spans y 1.5 to 2.5, right in the ball's path from 4 to the ground. As a sensor it
    // shows up under sensors and not under contacts, and the ball still comes to rest on the
    // ground.
    sensor.SetSensor(true);
    auto& gateHits = gate.Add<ContactRecorder>();
    Ground();
    Entity& ball = Ball({0, 4});
    auto& ballHits = ball.Add<ContactRecorder>();
    Steps(100);
    EXPECT_EQ(ballHits.sensors, std::vector<std::string>{"Gate"});
    EXPECT_EQ(gateHits.sensors, std::vector<std::string>{"Ball"});
    ASSERT_EQ(ballHits.contacts.size(), 1u);
    EXPECT_EQ(ballHits.contacts[0].other, "Ground");
    EXPECT_TRUE(gateHits.contacts.empty());
    EXPECT_NEAR(PositionOf(ball).y, 0.25f, 0.02f);
}

TEST_F(ContactTest, HookMayDestroyTheOtherEntityLaterOrAtOnce) {
    // The quiet pass runs first, so that an error logged by the other pass cannot be taken for one
    // of its own.
    for (bool immediately : {false, true}) {
        SCOPED_TRACE(immediately ? "at once" : "at the end of the frame");
        Entity& ground = Ground();
        auto& crusher = ground.Add<Crusher>();
        crusher.immediately = immediately;
        std::vector<Ref<Entity>> balls;
        for (int i = 0; i < 3; ++i) {
            // One unit apart with a radius of 0.25, so the balls do not touch each other and the
            // crusher's count is the three landings.
            Entity& ball = Ball({float(i), 1});
            ball.Add<ContactRecorder>();
            // Kept as Ref, which turns false once the entity is destroyed; a plain pointer could
            // not be tested afterwards.
            balls.emplace_back(&ball);
        }
        Steps(40);
        EXPECT_EQ(crusher.contacts, 3) << "all three landed in the same step";
        for (auto& ball : balls) EXPECT_FALSE(ball) << "destroyed";
        EXPECT_EQ(HasLog(ELogLevel::Error, {"DestroyNow", "use Destroy"}), immediately) << "at once is deferred";
        // Removes this pass's ground and its crusher, so the next pass does not land on two. It
        // runs outside a hook and is therefore immediate.
        DestroyNow(&ground);
    }
}

TEST_F(ContactTest, HookDestroyingItsOwnEntityAtOnceIsDeferredToTheEndOfTheFrameWithAnError) {
    Ground();
    Entity& ball = Ball({0, 1});
    ball.Add<SelfDestruct>();
    int later = 0;
    // Sits on the same entity as SelfDestruct, so it would miss the contact if the refused
    // DestroyNow took effect in the middle of the delivery.
    ball.Add<Tally>().count = &later;
    Ref<Entity> ref(&ball);
    Steps(40);
    EXPECT_FALSE(ref);
    EXPECT_EQ(later, 1) << "the entity's other components still hear the contact of that step";
    EXPECT_TRUE(HasLog(ELogLevel::Error, {"DestroyNow of 'Ball'", "OnContact", "use Destroy"}));
}

TEST_F(ContactTest, HookMayChangeBodiesAndAddCollidersDuringDelivery) {
    Ground();
    Entity& ball = Ball({0, 2});
    ball.Add<Freezer>();
    Steps(60);
    EXPECT_EQ(BodyOf(ball).BodyType(), EBodyType::Kinematic);
    ASSERT_NE(ball.Find<BoxCollider>(), nullptr);
    // The box was added during the delivery and must have joined the body the ball already had.
    EXPECT_EQ(ball.Find<BoxCollider>()->AttachedBody(), &BodyOf(ball));
    // Wherever the ball was frozen, it must be at the same height 20 steps later.
    float y = PositionOf(ball).y;
    Steps(20);
    EXPECT_NEAR(PositionOf(ball).y, y, 1e-4f);
}

TEST_F(ContactTest, ExcludedLayerEndsATouchAtOnceAndClearingItLetsTouchesBeginAgain) {
    Entity& upper = Ground(0, "Upper");
    upper.SetLayer(LayerNamed("Enemy"));
    Entity& lower = Ground(-6, "Lower");
    lower.SetLayer(LayerNamed("Enemy"));
    Entity& crate = Crate({0, 0.5f});
    crate.SetLayer(LayerNamed("Player"));
    auto& box = *crate.Find<BoxCollider>();
    auto& hits = crate.Add<ContactRecorder>();
    Steps(20);
    ASSERT_NEAR(PositionOf(crate).y, 0.5f, 0.02f);
    // Drops the landing on the upper ground, so that the count at the end covers what happens
    // after the exclusion.
    hits.contacts.clear();

    box.SetExcludedLayers(Layers::Mask(LayerNamed("Enemy")));
    EXPECT_EQ(box.ExcludedLayers(), Layers::Mask(LayerNamed("Enemy")));
    Steps(1);
    // One step of gravity gives about -9.81 * 0.02 = -0.2, so even a single step of lingering
    // support would show.
    EXPECT_LT(BodyOf(crate).LinearVelocity().y, -0.1f) << "falling from the very next step";
    Steps(40);
    EXPECT_LT(PositionOf(crate).y, -1.5f) << "through the upper ground";

    // Cleared while the crate is in the air: after 41 steps it has fallen about 3.3 units, to near
    // -2.8. Both grounds are on the Enemy layer, so with the mask still set it would drop through
    // the lower one too.
    box.SetExcludedLayers(0);
    Steps(100);
    // The lower ground's top at -6 plus half the crate's height, 0.5.
    EXPECT_NEAR(PositionOf(crate).y, -5.5f, 0.02f) << "caught by the lower ground";
    ASSERT_EQ(hits.contacts.size(), 1u);
    EXPECT_EQ(hits.contacts[0].other, "Lower");
}

TEST_F(ContactTest, LayerNamesAndIndicesMapBothWays) {
    const std::pair<const char*, int> layers[] = {{"Default", 0}, {"Player", 1}, {"Enemy", 2}, {"UI", 3}};
    for (auto [name, index] : layers) {
        EXPECT_EQ(Layers::NameToIndex(name), index) << name;
        EXPECT_EQ(Layers::IndexToName(index), name);
    }
    EXPECT_EQ(Layers::NameToIndex("Missing"), -1);
    // The -1 of an unknown name gives an empty mask, so looking up a missing layer selects nothing
    // instead of shifting by a negative amount.
    EXPECT_EQ(Layers::Mask(-1), 0u);
    EXPECT_EQ(Layers::IndexToName(40), "");
    Layers::SetName(8, "Debris");
    EXPECT_EQ(Layers::NameToIndex("Debris"), 8);
    // An index out of range is reported in the log and not thrown.
    Layers::SetCollision(40, 1, false);
    EXPECT_TRUE(HasLog(ELogLevel::Error, {"Layers", "40"}));
}

TEST_F(ContactTest, LayerMatrixDecidesWhichLayersTouchAndChangesReachRestingBodies) {
    Entity& enemyFloor = Ground(0, "EnemyFloor");
    enemyFloor.SetLayer(LayerNamed("Enemy"));
    Ground(-6, "DefaultFloor");
    Entity& ball = Ball({0, 1});
    ball.SetLayer(LayerNamed("Player"));
    Steps(60);
    ASSERT_NEAR(PositionOf(ball).y, 0.25f, 0.02f);

    Layers::SetCollision(LayerNamed("Player"), LayerNamed("Enemy"), false);
    // Asked in the opposite order to the call above: a pair has one setting, whichever layer is
    // named first.
    EXPECT_FALSE(Layers::Collide(LayerNamed("Enemy"), LayerNamed("Player")));
    EXPECT_TRUE(Layers::Collide(LayerNamed("Player"), LayerNamed("Default")));
    // The ball was already at rest on the enemy floor, so the change has to end an existing touch
    // and set the body moving again. It then settles at -6 + 0.25 = -5.75.
    Steps(120);
    EXPECT_NEAR(PositionOf(ball).y, -5.75f, 0.02f) << "through the enemy floor onto the default one";
}

TEST_F(ContactTest, ChangedEntityLayerIsFollowedByItsColliders) {
    Entity& floor = Ground();
    Entity& ball = Ball({0, 1});
    // Does not affect the ball yet, as it is still on the Default layer. Its own layer changes
    // after it has landed, when its collider already exists and has to pick up the new one.
    Layers::SetCollision(LayerNamed("Player"), LayerNamed("Enemy"), false);
    floor.SetLayer(LayerNamed("Enemy"));
    Steps(60);
    ASSERT_NEAR(PositionOf(ball).y, 0.25f, 0.02f) << "Default touches Enemy";
    ball.SetLayer(LayerNamed("Player"));
    Steps(30);
    // 30 steps are 0.6 s, enough to fall about 1.8 units from 0.25.
    EXPECT_LT(PositionOf(ball).y, -1);
}

TEST_F(ContactTest, EachSceneHasItsOwnWorld) {
    Ground();
    // Reports success without creating anything, so the other scene starts empty and has no ground
    // of its own.
    Scenes::SetReader([](Scene&, const std::string&) { return true; });
    Scene* other = Scenes::LoadNow("Other");
    ASSERT_NE(other, nullptr);
    // New entities go into the current scene, so this puts the ball into the other one. Switching
    // back afterwards shows that a scene is stepped and queried without being the current one.
    Scenes::SetCurrent(*other);
    Entity& ball = Ball({0, 1});
    Scenes::SetCurrent(Scenes::First());
    Steps(50);
    EXPECT_LT(PositionOf(ball).y, -1) << "the first scene's ground is in another world";
    EXPECT_EQ(Physics::QueryPoint(PositionOf(ball)).size(), 1u) << "queries search every scene";
}
