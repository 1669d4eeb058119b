/*
 * Answers overlap queries in two passes: Box2D's broad phase proposes fixtures whose boxes meet
 * the query's box, then an exact test on the real shape decides. Worlds are synced before their
 * fixtures are visited, because a sync can move or rebuild them. Fixtures lead back to their
 * colliders, which are gathered without duplicates and sorted at the end. The same code also steps
 * the worlds from a frame loop hook, which Install adds and Reset removes.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <box2d/box2d.h>

#include "engine/assets/ComponentTypes.h"
#include "engine/core/Entity.h"
#include "engine/core/Scenes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FixtureQueries.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {
// The id AddHook returned, kept so that Reset removes that same hook.
int stepHookId = 0;
Subscription unloadingSubscription;  // from Install to Reset

/// The shapes of one query, in world space.
class QueryShapes final : public ShapeBuilder::Sink {
public:
    void Circle(Vector2 center, float radius) override {
        b2CircleShape& shape = circles.emplace_back();
        shape.m_p.Set(center.x, center.y);
        shape.m_radius = radius;
    }
    // Takes at most b2_maxPolygonVertices points, the size of the array below.
    void Convex(std::span<const Vector2> points) override {
        b2Vec2 vertices[b2_maxPolygonVertices];
        for (size_t i = 0; i < points.size(); ++i) vertices[i].Set(points[i].x, points[i].y);
        polygons.emplace_back().Set(vertices, int32(points.size()));
    }
    void Loop(std::span<const Vector2>) override {}  // queries are solid shapes

    [[nodiscard]] bool Empty() const { return circles.empty() && polygons.empty(); }
    template <typename Visit>
    void ForEach(Visit visit) const {
        for (auto& s : circles) visit(static_cast<const b2Shape&>(s));
        for (auto& s : polygons) visit(static_cast<const b2Shape&>(s));
    }

private:
    std::vector<b2CircleShape> circles;
    std::vector<b2PolygonShape> polygons;
};

/// Every fixture whose broad-phase box meets `box`, to a visitor.
template <typename Visit>
class AabbVisitor final : public b2QueryCallback {
public:
    explicit AabbVisitor(Visit visit) : visit(visit) {}
    bool ReportFixture(b2Fixture* fixture) override {
        visit(*fixture);
        // True keeps the Box2D query going; false would end it at the first fixture.
        return true;
    }

private:
    Visit visit;
};

// Hands over candidates, not hits: broad-phase boxes are larger than the shapes. A collider can
// turn up several times, once per fixture and, for a chain, once per edge whose box meets the
// query's.
template <typename Visit>
void VisitFixtures(PhysicsWorld& world, const b2AABB& box, Visit visit) {
    AabbVisitor<Visit> visitor(visit);
    world.Box2D().QueryAABB(&visitor, box);
}

// Scenes without a PhysicsWorld are skipped, and none is created for them. The sync must come
// before the visit, or the visitor would see poses from before the latest changes.
template <typename Visit>
void ForEachWorld(Visit visit) {
    for (size_t i = 0; i < Scenes::Count(); ++i)
        if (PhysicsWorld* world = Scenes::At(i)->FindExtension<PhysicsWorld>()) {
            world->Sync();
            visit(*world);
        }
}

// Meant to run before the exact test: a collider already found through another fixture is turned
// away here and costs no second distance test.
bool Accepts(const Collider& c, uint32_t layerMask, const std::vector<Collider*>& found) {
    return PhysicsWorld::InLayers(c, layerMask) && std::find(found.begin(), found.end(), &c) == found.end();
}

// The broad phase reports in the order of its tree, which shifts as things move; sorting by id
// makes the result repeatable.
void InCreationOrder(std::vector<Collider*>& found) {
    std::sort(found.begin(), found.end(), [](const Collider* a, const Collider* b) { return a->InstanceId() < b->InstanceId(); });
}

std::vector<Collider*> QueryShapesInWorlds(const QueryShapes& shapes, uint32_t layerMask) {
    std::vector<Collider*> found;
    if (shapes.Empty()) return found;  // a zero size covers nothing
    b2AABB box;
    // An inside-out box, so the first Combine takes over the first shape's box unchanged and later
    // ones widen it.
    box.lowerBound.Set(INFINITY, INFINITY);
    box.upperBound.Set(-INFINITY, -INFINITY);
    // The query's shapes already hold world coordinates, so they are placed with no further
    // transform.
    b2Transform identity;
    identity.SetIdentity();
    shapes.ForEach([&](const b2Shape& shape) {
        b2AABB part;
        // Child 0 is enough: circles and convex polygons have exactly one child.
        shape.ComputeAABB(&part, identity, 0);
        box.Combine(part);
    });
    ForEachWorld([&](PhysicsWorld& world) {
        VisitFixtures(world, box, [&](b2Fixture& fixture) {
            Collider& c = *FixtureQueries::ColliderOf(fixture);
            if (!Accepts(c, layerMask, found)) return;
            bool hit = false;
            // Once one shape hits, the || skips the distance test for the rest.
            shapes.ForEach([&](const b2Shape& shape) { hit = hit || FixtureQueries::Overlap(fixture, shape, identity); });
            if (hit) found.push_back(&c);
        });
    });
    InCreationOrder(found);
    return found;
}
}  // namespace

std::vector<Collider*> Physics::QueryPoint(Vector2 point, uint32_t layerMask) {
    b2Vec2 p(point.x, point.y);
    b2AABB box;
    // The slop merely gives the box some size for the broad phase; TestPoint below still checks
    // the exact point.
    box.lowerBound = p - b2Vec2(b2_linearSlop, b2_linearSlop);
    box.upperBound = p + b2Vec2(b2_linearSlop, b2_linearSlop);
    std::vector<Collider*> found;
    ForEachWorld([&](PhysicsWorld& world) {
        VisitFixtures(world, box, [&](b2Fixture& fixture) {
            Collider& c = *FixtureQueries::ColliderOf(fixture);
            // Box2D's TestPoint is false for chains, so a polygon collider in outline mode is not
            // found by a point, even one on its outline.
            if (Accepts(c, layerMask, found) && fixture.TestPoint(p)) found.push_back(&c);
        });
    });
    InCreationOrder(found);
    return found;
}

std::vector<Collider*> Physics::QueryCircle(Vector2 center, float radius, uint32_t layerMask) {
    QueryShapes shapes;
    ShapeBuilder builder({}, shapes);
    builder.AddCircle(center, radius);
    return QueryShapesInWorlds(shapes, layerMask);
}

std::vector<Collider*> Physics::QueryCapsule(Vector2 center, Vector2 size, ECapsuleDirection direction, float angleDegrees,
                                             uint32_t layerMask) {
    QueryShapes shapes;
    // Centre and angle go into the placement, with a scale of 1 so that size stays in world units;
    // the capsule itself is then described around a zero offset.
    ShapeBuilder builder({center, angleDegrees, {1, 1}}, shapes);
    CapsuleCollider::Describe(builder, {}, size, direction);
    return QueryShapesInWorlds(shapes, layerMask);
}

std::vector<Collider*> Physics::QueryOverlapping(const Collider& collider, uint32_t layerMask) {
    std::vector<Collider*> found;
    // A collider is registered with a world while it is live; otherwise there is nothing to
    // search.
    if (!collider.world) return found;
    collider.world->Sync();
    // Read after the sync, which may have rebuilt this list. Each fixture is searched by itself,
    // so a shape of several pieces does not pick up candidates from the gaps between them.
    for (const b2Fixture* own : collider.fixtures) {
        BoundingBox bounds = FixtureQueries::Bounds(*own);
        b2AABB box;
        box.lowerBound.Set(bounds.min.x, bounds.min.y);
        box.upperBound.Set(bounds.max.x, bounds.max.y);
        VisitFixtures(*collider.world, box, [&](b2Fixture& fixture) {
            Collider& c = *FixtureQueries::ColliderOf(fixture);
            // The collider's own fixtures lie in the box too and would otherwise be reported as
            // overlapping themselves.
            if (&c == &collider || !Accepts(c, layerMask, found)) return;
            if (FixtureQueries::Overlap(fixture, *own->GetShape(), own->GetBody()->GetTransform())) found.push_back(&c);
        });
    }
    InCreationOrder(found);
    return found;
}

// Scenes are stepped in index order, each by the same fixed time, whatever the frame took.
void Physics::Step() {
    for (size_t i = 0; i < Scenes::Count(); ++i)
        if (PhysicsWorld* world = Scenes::At(i)->FindExtension<PhysicsWorld>()) world->Step(Time::FixedDeltaTime);
}

void Physics::Install() {
    ComponentTypes::Register<PhysicsBody>("PhysicsBody");
    ComponentTypes::Register<BoxCollider>("BoxCollider");
    ComponentTypes::Register<CircleCollider>("CircleCollider");
    ComponentTypes::Register<CapsuleCollider>("CapsuleCollider");
    ComponentTypes::Register<PolygonCollider>("PolygonCollider");
    stepHookId = FrameLoop::AddHook(EFrameStage::AfterPhysicsStep, &Physics::Step);
    // Objects re-parented into another scene follow it before this one's world goes.
    unloadingSubscription = Scenes::Unloading().Add([](Scene& scene) {
        // FindExtension leaves a scene that never had physics without a world.
        if (PhysicsWorld* world = scene.FindExtension<PhysicsWorld>()) world->Sync();
    });
}

// Undoes the hook and the subscription and restores the layer table; the component types stay
// registered.
void Physics::Reset() {
    FrameLoop::RemoveHook(stepHookId);
    stepHookId = 0;
    unloadingSubscription.Reset();
    Layers::Reset();
}

}  // namespace Engine
