/*
 * Checks which colliders the physics queries return for points, circles, capsules and an existing
 * collider's own shape. Colliders are created at known places and queried at once, with no physics
 * step in between, so the queries must work from the current transforms. Results are compared as
 * lists of pointers, which checks order and duplicates as well as membership. The parameterized
 * part at the end asks the same of an outline made of hundreds of edges.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PolygonCollider.h"
#include "tests/engine/physics/PhysicsTestSupport.h"
#include "tests/support/CaseName.h"

using namespace Engine;

namespace {
class QueryTest : public Tarvolin::Testing::PhysicsTest {};

// Without a PhysicsBody the circle stays static. The collider is returned instead of the entity
// because colliders are what the queries report.
Collider& StaticCircle(Vector2 at, float radius, const char* name = "Circle") {
    Entity& e = Entity::Create(name);
    e.GetTransform().SetPosition(at);
    auto& c = e.Add<CircleCollider>();
    c.SetRadius(radius);
    return c;
}
}  // namespace

TEST_F(QueryTest, CapsuleFindsABodyThatACircleOfTheSameWidthMisses) {
    Collider& above = StaticCircle({0, 0.8f}, 0.1f, "Above");
    Collider& beside = StaticCircle({0.8f, 0}, 0.1f, "Beside");
    // The upright capsule reaches 1 up but only 0.25 sideways, so it meets the circle spanning 0.7
    // to 0.9 above and misses the equal one beside it. Turning it by 90 degrees, or swapping size
    // and direction, reverses this.
    EXPECT_EQ(Physics::QueryCapsule({0, 0}, {0.5f, 2}, ECapsuleDirection::Vertical, 0), std::vector<Collider*>{&above});
    EXPECT_TRUE(Physics::QueryCircle({0, 0}, 0.25f).empty());
    EXPECT_EQ(Physics::QueryCapsule({0, 0}, {0.5f, 2}, ECapsuleDirection::Vertical, 90), std::vector<Collider*>{&beside});
    EXPECT_EQ(Physics::QueryCapsule({0, 0}, {2, 0.5f}, ECapsuleDirection::Horizontal, 0), std::vector<Collider*>{&beside});
}

TEST_F(QueryTest, ShapesAreTestedExactlyNotByTheirBoxes) {
    Entity& e = Entity::Create("Diamond");
    e.GetTransform().SetRotation(45);
    // Turned by 45 degrees, the square has its corners on the axes at √2 ≈ 1.414, so a point is
    // inside when |x| + |y| is at most 1.414.
    e.Add<BoxCollider>().SetSize({2, 2});
    // (0.9, 0.9) lies in the diamond's bounding box but outside the diamond.
    EXPECT_TRUE(Physics::QueryPoint({0.9f, 0.9f}).empty());
    // The point (1.2, 1.2) is (2.4 − 1.414) / √2 ≈ 0.70 from the nearest side, so a radius of 0.25
    // misses and 0.75 reaches it.
    EXPECT_TRUE(Physics::QueryCircle({1.2f, 1.2f}, 0.25f).empty());
    EXPECT_EQ(Physics::QueryCircle({1.2f, 1.2f}, 0.75f).size(), 1u);
    // This point is inside the turned square but outside an unturned one, which would end at x =
    // 1.
    EXPECT_EQ(Physics::QueryPoint({1.3f, 0}).size(), 1u);
}

TEST_F(QueryTest, ResultsHoldEachColliderOnceInCreationOrderSensorsIncluded) {
    Collider& first = StaticCircle({3, 0}, 1, "First");
    Entity& unit = Entity::Create("Unit");
    auto& capsule = unit.Add<CapsuleCollider>();
    capsule.SetSize({0.5f, 2});
    capsule.SetSensor(true);
    Collider& last = StaticCircle({-3, 0}, 1, "Last");
    // The order follows creation, not distance or position. The large circle covers the whole
    // capsule, yet it is listed once.
    EXPECT_EQ(Physics::QueryCircle({0, 0}, 5), (std::vector<Collider*>{&first, &capsule, &last}));
    EXPECT_EQ(Physics::QueryCircle({0, 0}, 0.3f), std::vector<Collider*>{&capsule}) << "its three pieces count once";
}

TEST_F(QueryTest, LayerMaskKeepsOnlyCollidersOnItsLayers) {
    Collider& player = StaticCircle({0, 0}, 1, "PlayerThing");
    player.GetEntity().SetLayer(Layers::NameToIndex("Player"));
    // Both circles lie at the same place, so only the layer mask can tell them apart.
    Collider& enemy = StaticCircle({0, 0}, 1, "EnemyThing");
    enemy.GetEntity().SetLayer(Layers::NameToIndex("Enemy"));
    EXPECT_EQ(Physics::QueryPoint({0, 0}, Layers::Mask(Layers::NameToIndex("Enemy"))), std::vector<Collider*>{&enemy});
    EXPECT_EQ(Physics::QueryPoint({0, 0}).size(), 2u);
}

TEST_F(QueryTest, QueriesSeeCollidersWhereCodeJustMovedThem) {
    Collider& c = StaticCircle({0, 0}, 0.5f);
    // No step runs after the move, so the query itself has to pick up the new position.
    c.GetEntity().GetTransform().SetPosition({10, 0});
    EXPECT_TRUE(Physics::QueryPoint({0, 0}).empty());
    EXPECT_EQ(Physics::QueryPoint({10, 0}).size(), 1u);
}

TEST_F(QueryTest, OverlappingFindsOtherCollidersTouchingTheShape) {
    Entity& dragged = Entity::Create("Dragged");
    auto& probe = dragged.Add<CapsuleCollider>();
    probe.SetSize({0.5f, 0.8f});
    probe.SetSensor(true);
    Collider& near = StaticCircle({0.3f, 0}, 0.1f, "Near");
    StaticCircle({2, 0}, 0.1f, "Far");
    // Near begins at x = 0.2, inside the probe's half width of 0.25. The probe overlaps itself too
    // but must not be in its own result.
    EXPECT_EQ(Physics::QueryOverlapping(probe), std::vector<Collider*>{&near});
    dragged.GetTransform().SetPosition({2, 0});
    EXPECT_EQ(Physics::QueryOverlapping(probe).size(), 1u);
    EXPECT_EQ(Physics::QueryOverlapping(probe).front()->GetEntity().Name(), "Far");
    // The probe still lies over Far, so the empty result comes from its being disabled.
    probe.SetEnabled(false);
    EXPECT_TRUE(Physics::QueryOverlapping(probe).empty());
}

namespace {
struct OutlineQueryCase {
    const char* name;
    Vector2 center;
    float radius;
    bool found;
};

class OutlineQuery : public Tarvolin::Testing::PhysicsTest, public testing::WithParamInterface<OutlineQueryCase> {};

/// A long flat ground outline of many short edges, 0 to 40 along y = 0 and closed 2 below, as the ground is built.
Collider& ManyEdgedGround() {
    // The 401 points make 400 top edges of length 0.1. The start point is not repeated at the end:
    // the side from (0, -2) back to (0, 0) is left to the collider to close.
    std::vector<Vector2> path;
    for (int i = 0; i <= 400; ++i) path.push_back({0.1f * float(i), 0});
    path.push_back({40, -2});
    path.push_back({0, -2});
    Entity& e = Entity::Create("Ground");
    auto& outline = e.Add<PolygonCollider>();
    outline.SetMode(EPolygonMode::Outline);
    outline.SetPaths({path});
    return outline;
}
}  // namespace

TEST_P(OutlineQuery, MeetsTheOutlineOnlyWhereItsEdgesAreTouched) {
    Collider& ground = ManyEdgedGround();
    std::vector<Collider*> found = Physics::QueryCircle(GetParam().center, GetParam().radius);
    // Comparing whole lists also shows that a circle touching several edges yields the ground
    // once.
    EXPECT_EQ(found, GetParam().found ? std::vector<Collider*>{&ground} : std::vector<Collider*>{});
}

// Exact contact counts as touching: radius 0.25 at height 0.25 is found, while height 0.26 leaves
// a gap of 0.01 and is not. The circle at (20, -1) is 1 away from the nearest edge with a radius
// of 0.5, so it shows that the inside of an outline is hollow.
INSTANTIATE_TEST_SUITE_P(Circles, OutlineQuery,
                         testing::Values(OutlineQueryCase{"resting on a far edge", {35.03f, 0.25f}, 0.25f, true},
                                         OutlineQueryCase{"across the first edge", {0.05f, 0}, 0.1f, true},
                                         OutlineQueryCase{"a hair above the edges", {20, 0.26f}, 0.25f, false},
                                         OutlineQueryCase{"inside away from every edge", {20, -1}, 0.5f, false},
                                         OutlineQueryCase{"through the closing side", {40, -1}, 0.2f, true}),
                         Tarvolin::Testing::ByName{});
