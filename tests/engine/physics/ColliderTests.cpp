/*
 * Checks the shape a collider presents to the physics world: closest points, bounds, point queries
 * and what bodies come to rest on. The tests set up entities with colliders, change size, offset,
 * scale, mode or enabled state, and expect the next query to reflect it without a step in between.
 * Where motion matters they run steps of 0.02 s and look at where the body settled. Expected
 * positions follow from the ground's top lying at y = 0.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PolygonCollider.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace Engine;

namespace {
class ColliderTest : public Tarvolin::Testing::PhysicsTest {};

// Compares each axis by itself within the tolerance, as rotation and scaling leave small rounding
// errors that an exact comparison would trip over.
void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// Looks for this very collider by address, so another collider covering the same point does not
// count as a hit.
bool Finds(Vector2 point, const Collider& collider) {
    for (Collider* c : Physics::QueryPoint(point))
        if (c == &collider) return true;
    return false;
}
}  // namespace

TEST_F(ColliderTest, ClosestPointLiesOnTheShapeOrIsThePointItselfInside) {
    struct Case {
        const char* shape;
        Vector2 point;
        Vector2 expected;
    };
    // Every shape sits on an entity at (1, 2): a 2 × 1 box, a circle of radius 1, a vertical capsule 1 × 3.
    std::function<Collider&(Entity&)> make[] = {
        [](Entity& e) -> Collider& { auto& c = e.Add<BoxCollider>(); c.SetSize({2, 1}); return c; },
        [](Entity& e) -> Collider& { auto& c = e.Add<CircleCollider>(); c.SetRadius(1); return c; },
        [](Entity& e) -> Collider& { auto& c = e.Add<CapsuleCollider>(); c.SetSize({1, 3}); return c; },
    };
    // The box spans x 0 to 2 and y 1.5 to 2.5, so (4, 6) goes to its corner (2, 2.5). The
    // capsule's upper cap is centred at (1, 3) with radius 0.5: (4, 7) lies (3, 4) away at
    // distance 5, which gives (1 + 0.5 * 3/5, 3 + 0.5 * 4/5) = (1.3, 3.4).
    const Case cases[] = {
        {"box", {5, 2}, {2, 2}},          {"box", {1, 5}, {1, 2.5f}},      {"box", {4, 6}, {2, 2.5f}},
        {"box", {1.2f, 2.1f}, {1.2f, 2.1f}},
        {"circle", {4, 2}, {2, 2}},       {"circle", {1, -3}, {1, 1}},     {"circle", {1.5f, 2}, {1.5f, 2}},
        {"capsule", {3, 2}, {1.5f, 2}},   {"capsule", {1, 6}, {1, 3.5f}},  {"capsule", {4, 7}, {1.3f, 3.4f}},
        {"capsule", {1, 0}, {1, 0.5f}},   {"capsule", {1.2f, 3.2f}, {1.2f, 3.2f}},
    };
    for (const Case& c : cases) {
        Entity& e = Entity::Create(c.shape);
        e.GetTransform().SetPosition({1, 2});
        // The index must match the order of make: box 0, circle 1, and any other name is taken as
        // the capsule, 2.
        int kind = std::string_view(c.shape) == "box" ? 0 : std::string_view(c.shape) == "circle" ? 1 : 2;
        Collider& collider = make[kind](e);
        SCOPED_TRACE(testing::Message() << c.shape << " from (" << c.point.x << ", " << c.point.y << ")");
        ExpectNear(collider.ClosestPoint(c.point), c.expected);
        // Takes effect at once, being outside a hook, so the next case starts without this shape
        // at the same place.
        DestroyNow(&e);
    }
}

TEST_F(ColliderTest, NegativeXScaleMirrorsOffsetsAndFollowsAFlipAtRunTime) {
    Entity& building = Entity::Create("Building");
    building.GetTransform().SetPosition({2, 0});
    Entity& piece = Entity::Create("Piece", &building.GetTransform());
    auto& box = piece.Add<BoxCollider>();
    box.SetOffset({1, 0.5f});
    auto& capsule = piece.Add<CapsuleCollider>();
    capsule.SetOffset({-1, 0});
    // The building's x of 2 plus the offset of 1.
    ExpectNear(box.Bounds().center, {3, 0.5f});

    building.GetTransform().SetLocalScale({-1, 1, 1});
    // The offset is mirrored about the building: 2 - 1 = 1 for the box and 2 + 1 = 3 for the
    // capsule.
    ExpectNear(box.Bounds().center, {1, 0.5f});
    ExpectNear(capsule.Bounds().center, {3, 0});
    EXPECT_TRUE(Finds({1, 0.5f}, box));
    // The capsule has moved to this side, so this asks for the box itself and not for whether the
    // point is free.
    EXPECT_FALSE(Finds({3, 0.5f}, box));

    building.GetTransform().SetLocalScale({-2, 1, 1});
    BoundingBox scaled = box.Bounds();
    // The scale stretches the offset as well, 2 - 2 * 1 = 0, while the size takes its magnitude: a
    // width of 1 becomes 2, not -2.
    ExpectNear(scaled.center, {0, 0.5f});
    ExpectNear(scaled.size, {2, 1});
}

TEST_F(ColliderTest, MirroredBodyKeepsItsMirroredShapeWhileItFalls) {
    Ground();
    Entity& e = Crate({0, 3});
    e.GetTransform().SetLocalScale({-1, 1, 1});
    auto& box = *e.Find<BoxCollider>();
    box.SetSize({1, 0.5f});
    box.SetOffset({0.5f, 0});
    Steps(100);
    BoundingBox bounds = box.Bounds();
    // Measured against the entity's own position, so sideways drift does not matter. An offset of
    // 0.5 under a scale of -1 has to stay at -0.5 after the body has moved and landed.
    EXPECT_NEAR(bounds.center.x - PositionOf(e).x, -0.5f, 1e-3f);
    EXPECT_NEAR(bounds.min.y, 0, 0.02f) << "resting on the ground";
}

TEST_F(ColliderTest, BoundsGiveCentreMinMaxAndSizeOfTheRotatedShape) {
    Entity& e = Entity::Create("Box");
    e.GetTransform().SetPosition({1, 1});
    e.GetTransform().SetRotation(90);
    auto& box = e.Add<BoxCollider>();
    box.SetSize({4, 2});
    BoundingBox b = box.Bounds();
    ExpectNear(b.center, {1, 1});
    // A quarter turn swaps width and height, so the 4 by 2 box reaches 1 to each side and 2 up and
    // down from (1, 1).
    ExpectNear(b.size, {2, 4});
    ExpectNear(b.min, {0, -1});
    ExpectNear(b.max, {2, 3});

    // A disabled collider still answers, with a box of no size at (1, 1), so callers get a usable
    // centre.
    box.SetEnabled(false);
    b = box.Bounds();
    ExpectNear(b.center, {1, 1});
    ExpectNear(b.size, {0, 0});
}

TEST_F(ColliderTest, DisabledColliderIsPassedThroughAndWorksAgainWhenReEnabled) {
    Entity& ground = Ground();
    auto& floor = *ground.Find<BoxCollider>();
    Entity& first = Ball({0, 0.5f}, "First");
    auto& firstHits = first.Add<Tarvolin::Testing::ContactRecorder>();
    BodyOf(first).SetLinearVelocity({0, -15});

    floor.SetEnabled(false);
    // At 15 units per second the ball covers at least 3 units, from 0.5 to below -2.5, and so is
    // clear of the floor before it comes back.
    Steps(10);  // 0.2 s
    floor.SetEnabled(true);
    EXPECT_LT(PositionOf(first).y, -1.5f) << "fell through";
    // Just one hit: the floor. The first ball is already below this point.
    EXPECT_TRUE(Physics::QueryPoint({0, -0.5f}).size() == 1) << "the floor is back";

    // Dropped at x = 5, away from the first ball's path.
    Entity& second = Ball({5, 2}, "Second");
    Steps(100);
    EXPECT_NEAR(PositionOf(second).y, 0.25f, 0.02f) << "lands on the re-enabled floor";
    EXPECT_TRUE(firstHits.contacts.empty());
}

TEST_F(ColliderTest, BadSizesAreLoggedAndGiveNoShape) {
    Entity& e = Entity::Create("Broken");
    auto& box = e.Add<BoxCollider>();
    box.SetSize({-1, 2});
    EXPECT_TRUE(HasLog(ELogLevel::Warning, {"BoxCollider", "size (-1, 2)"}));
    // The negative width reads back as 0 while the warning quotes the value that was given.
    // Without a width there is no shape, so the point query finds nothing.
    EXPECT_EQ(box.Size().x, 0);
    EXPECT_TRUE(Physics::QueryPoint({0, 0}).empty());
    auto& circle = e.Add<CircleCollider>();
    circle.SetRadius(NAN);
    EXPECT_TRUE(HasLog(ELogLevel::Warning, {"CircleCollider", "radius"}));
    EXPECT_TRUE(Physics::QueryPoint({0, 0}).empty());
}

TEST_F(ColliderTest, SolidPolygonFillsConcavePathsAndOutlinePolygonIsHollow) {
    // An L: the notch at (1.5, 1.5) is outside it.
    std::vector<Vector2> l{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    Entity& e = Entity::Create("Ground");
    auto& polygon = e.Add<PolygonCollider>();
    // The first path runs counter-clockwise, so the two together show that the winding does not
    // decide whether a path is filled.
    polygon.SetPaths({l, {{5, 0}, {5, 1}, {6, 1}, {6, 0}}});  // the second path wound clockwise
    EXPECT_TRUE(Finds({0.5f, 1.5f}, polygon));
    EXPECT_TRUE(Finds({1.5f, 0.5f}, polygon));
    EXPECT_FALSE(Finds({1.5f, 1.5f}, polygon));
    EXPECT_TRUE(Finds({5.5f, 0.5f}, polygon));

    polygon.SetMode(EPolygonMode::Outline);
    EXPECT_FALSE(Finds({0.5f, 0.5f}, polygon)) << "hollow";
    // A filled shape would give the point itself back. The outline gives its nearest edge: the
    // bottom is 0.4 away and the left side 0.5, hence (0.5, 0).
    ExpectNear(polygon.ClosestPoint({0.5f, 0.4f}), {0.5f, 0});
}

TEST_F(ColliderTest, OutlineGroundHoldsBodiesFromAboveEvenWhenMirrored) {
    Entity& e = Entity::Create("Ground");
    // Mirroring reverses the direction in which the points run round the outline; the ball must
    // still be held from above, its centre one radius of 0.25 over the top edge.
    e.GetTransform().SetLocalScale({-1, 1, 1});
    auto& polygon = e.Add<PolygonCollider>();
    polygon.SetMode(EPolygonMode::Outline);
    polygon.SetPaths({{{-10, -1}, {10, -1}, {10, 0}, {-10, 0}}});
    Entity& ball = Ball({0, 2});
    Steps(100);
    EXPECT_NEAR(PositionOf(ball).y, 0.25f, 0.02f);
}

TEST_F(ColliderTest, SelfCrossingPathIsLoggedAndFilledAsFarAsItGoes) {
    Entity& e = Entity::Create("Bow");
    auto& polygon = e.Add<PolygonCollider>();
    // In path 0 the edge from (0, 0) to (2, 2) crosses the one from (2, 0) to (0, 2) at (1, 1).
    // Path 1 has two points and encloses no area. Each gets its own warning, with paths counted
    // from 0.
    polygon.SetPaths({{{0, 0}, {2, 2}, {2, 0}, {0, 2}}, {{0, 0}, {1, 1}}});
    EXPECT_TRUE(HasLog(ELogLevel::Warning, {"PolygonCollider", "path 0 crosses itself"}));
    EXPECT_TRUE(HasLog(ELogLevel::Warning, {"PolygonCollider", "path 1 has 2 points"}));
}
