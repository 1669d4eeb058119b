/*
 * Keeps a collider's Box2D fixtures in step with its entity. Build makes them, on the nearest
 * PhysicsBody at or above the entity or else on a static body of the collider's own, and Release
 * takes them away. Changes of shape go through ShapeChanged, which rebuilds, whereas materials and
 * layers are updated on the existing fixtures so that touches go on. Sync compares the transform,
 * body, scene and layer with what was last built and does the least work that catches up. Bounds
 * and ClosestPoint sync first, so they answer for the current transform.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>
#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/BodyPose.h"
#include "engine/physics/FixtureQueries.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {
namespace {
/// Creates one fixture per primitive on a body, all with the same settings.
class FixtureSink final : public ShapeBuilder::Sink {
public:
    FixtureSink(b2Body& body, const b2FixtureDef& settings, std::vector<b2Fixture*>& out)
        : body(body), settings(settings), out(out) {}

    void Circle(Vector2 center, float radius) override {
        b2CircleShape shape;
        shape.m_p.Set(center.x, center.y);
        shape.m_radius = radius;
        Add(shape);
    }
    void Convex(std::span<const Vector2> points) override {
        // The span must hold no more than b2_maxPolygonVertices points, the size of this array.
        b2Vec2 vertices[b2_maxPolygonVertices];
        for (size_t i = 0; i < points.size(); ++i) vertices[i].Set(points[i].x, points[i].y);
        b2PolygonShape shape;
        shape.Set(vertices, int32(points.size()));
        Add(shape);
    }
    void Loop(std::span<const Vector2> points) override {
        std::vector<b2Vec2> vertices;
        vertices.reserve(points.size());
        for (Vector2 p : points) vertices.emplace_back(p.x, p.y);
        b2ChainShape shape;
        // CreateLoop joins the last vertex to the first itself, so the first point is not repeated
        // at the end.
        shape.CreateLoop(vertices.data(), int32(vertices.size()));
        Add(shape);
    }

private:
    void Add(const b2Shape& shape) {
        // The shared settings are copied because each fixture needs its own shape pointer.
        // CreateFixture clones the shape, so the caller's local one may go out of scope
        // afterwards.
        b2FixtureDef def = settings;
        def.shape = &shape;
        out.push_back(body.CreateFixture(&def));
    }

    b2Body& body;
    const b2FixtureDef& settings;
    std::vector<b2Fixture*>& out;
};

/// Tolerances below which a recomputed placement counts as unchanged: rebuilding a shape ends and restarts its touches.
bool SamePlacement(const ShapeBuilder::Placement& a, const ShapeBuilder::Placement& b) {
    auto near = [](float x, float y, float tolerance) { return std::fabs(x - y) <= tolerance; };
    return near(a.position.x, b.position.x, 1e-5f) && near(a.position.y, b.position.y, 1e-5f) &&
           near(a.rotation, b.rotation, 1e-4f) && near(a.scale.x, b.scale.x, 1e-6f) && near(a.scale.y, b.scale.y, 1e-6f);
}
}  // namespace

Collider::~Collider() {
    // Comes before Remove because destroying a static body still goes through the world pointer.
    Release();
    if (world) world->Remove(*this);
}

void Collider::SetOffset(Vector2 value) {
    offset = value;
    ShapeChanged();
}

void Collider::SetSensor(bool value) {
    if (sensor == value) return;
    sensor = value;
    ShapeChanged();  // a fresh shape: touches going on begin again as the new kind
}

void Collider::SetMaterial(std::optional<PhysicsMaterial> value) {
    material = value;
    ApplyMaterial();
}

void Collider::SetExcludedLayers(uint32_t mask) {
    if (excludedLayers == mask) return;
    excludedLayers = mask;
    Refilter();
}

PhysicsBody* Collider::AttachedBody() const { return body.Get(); }

BoundingBox Collider::Bounds() const {
    SyncSelf();
    // With no shape the result is a box of zero size at the entity's position.
    if (fixtures.empty()) {
        Vector2 p = GetTransform().Position().XY();
        return BoundingBox::FromMinMax(p, p);
    }
    BoundingBox box = FixtureQueries::Bounds(*fixtures.front());
    Vector2 min = box.min, max = box.max;
    for (size_t i = 1; i < fixtures.size(); ++i) {
        BoundingBox more = FixtureQueries::Bounds(*fixtures[i]);
        min = {std::min(min.x, more.min.x), std::min(min.y, more.min.y)};
        max = {std::max(max.x, more.max.x), std::max(max.y, more.max.y)};
    }
    return BoundingBox::FromMinMax(min, max);
}

Vector2 Collider::ClosestPoint(Vector2 point) const {
    SyncSelf();
    if (fixtures.empty()) return GetTransform().Position().XY();
    Vector2 best = point;
    float bestDistance = INFINITY;
    for (b2Fixture* f : fixtures) {
        auto [closest, distance] = FixtureQueries::ClosestPoint(*f, point);
        // A point inside one fixture is its own closest point, so the remaining fixtures need no
        // measuring.
        if (distance <= 0) return point;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = closest;
        }
    }
    return best;
}

void Collider::Reflect(Fields& fields) {
    fields.Field("sensor", sensor);
    fields.Field("offset", offset);
    fields.Field("material", authoredMaterial);
    ReflectShape(fields);
    if (!fields.IsReading()) return;
    // When no asset is found, the material already in place is kept.
    if (auto asset = authoredMaterial.Get()) material = *asset;  // a missing asset is logged by Assets
    ShapeChanged();
}

void Collider::OnActivated() {
    // Set before Build, since ShouldHaveShape requires it.
    live = true;
    Build();
}

void Collider::OnDeactivated() {
    live = false;
    Release();
    if (world) world->Remove(*this);
}

void Collider::ShapeChanged() {
    // Before activation setters only store their values; OnActivated then builds from all of them
    // at once.
    if (live) Build();
}

Vector2 Collider::CheckedSize(Vector2 size, std::string_view field, Fields* fields) const {
    if (size.x >= 0 && size.y >= 0 && std::isfinite(size.x) && std::isfinite(size.y)) return size;
    // Each part is corrected separately: (-1, 2) becomes (0, 2). NaN fails the comparison and
    // becomes 0 as well.
    auto usable = [](float v) { return v >= 0 && std::isfinite(v) ? v : 0.f; };
    Vector2 fixed{usable(size.x), usable(size.y)};
    std::string message = fmt::format("{} ({}, {}) must be finite and not negative; using ({}, {})", field, size.x, size.y,
                                      fixed.x, fixed.y);
    Warn(message, fields);
    return fixed;
}

void Collider::Warn(std::string_view message, Fields* fields) const {
    if (fields) fields->Warning(message);
    else Log::Warning("Physics", fmt::format("{} '{}': {}", TypeName(), Name(), message));
}

bool Collider::ShouldHaveShape() const {
    return live && Enabled() && !IsDestroying() && GetEntity().IsActiveInTree() && !GetEntity().IsDestroying();
}

PhysicsBody* Collider::FindBody() const {
    // Starts at the collider's own entity, so the nearest body wins. A PhysicsBody without a Box2D
    // body is passed over and the search continues upwards.
    for (const Transform* t = &GetTransform(); t; t = t->Parent())
        if (PhysicsBody* found = t->GetEntity().Find<PhysicsBody>(); found && found->box2dBody) return found;
    return nullptr;
}

ShapeBuilder::Placement Collider::ComputePlacement() const {
    const Transform& t = GetTransform();
    Vector3 scale = t.LossyScale();
    const PhysicsBody* carrier = body.Get();
    // Here the Box2D body already has the collider's own pose, so only scale is left to apply.
    if (!carrier || &carrier->GetTransform() == &t) return {{}, 0, {scale.x, scale.y}};
    BodyPose self = BodyPose::Of(t), frame = BodyPose::Of(carrier->GetTransform());
    // The offset is turned into the carrier's frame. With the carrier at (10, 0) turned by 90 and
    // the collider at (10, 2) turned by 90, the placement is (2, 0) with rotation 0.
    return {Math::Rotate(self.position - frame.position, -frame.rotation), self.rotation - frame.rotation, {scale.x, scale.y}};
}

// The collider's own material comes first, then the carrying body's, then the defaults of
// PhysicsMaterial.
PhysicsMaterial Collider::EffectiveMaterial() const {
    if (material) return *material;
    if (const PhysicsBody* carrier = body.Get(); carrier && carrier->Material()) return *carrier->Material();
    return {};
}

int Collider::CheckedLayer() const {
    int value = GetEntity().Layer();
    if (value >= 0 && value < Layers::Count) return value;
    Log::Warning("Physics", fmt::format("entity '{}' is on layer {}, outside 0 to {}; its {} uses layer Default",
                                        GetEntity().Name(), value, Layers::Count - 1, TypeName()));
    return Layers::Default;
}

void Collider::Build() {
    // The old fixtures go before anything is decided, so a collider that should no longer have a
    // shape ends up without one, and a move between worlds leaves nothing in the old one.
    Release();
    if (!ShouldHaveShape()) return;
    PhysicsWorld& target = GetEntity().GetScene()->Extension<PhysicsWorld>();
    if (world != &target) {
        if (world) world->Remove(*this);
        target.Add(*this);
    }
    // The raw value is kept beside the checked one so that Sync notices changes by it. An entity
    // left on an invalid layer is then not warned about at each Sync.
    entityLayer = GetEntity().Layer();
    layer = CheckedLayer();
    PhysicsBody* carrier = FindBody();
    b2Body* box2dBody = nullptr;
    if (carrier) {
        // Must be set before ComputePlacement and EffectiveMaterial, which both read it.
        body = carrier;
        box2dBody = carrier->box2dBody;
        carrier->attached.push_back(this);
    } else {
        staticBody = target.CreateStaticBody(BodyPose::Of(GetTransform()));
        box2dBody = staticBody;
    }
    placement = ComputePlacement();
    syncedVersion = GetTransform().Version();

    PhysicsMaterial surface = EffectiveMaterial();
    b2FixtureDef settings;
    settings.friction = surface.friction;
    settings.restitution = surface.bounciness;
    settings.density = 1;  // only the proportions matter: PhysicsBody scales the total to its mass
    settings.isSensor = sensor;
    // Box2D hands back fixtures, not colliders; this pointer leads from a fixture to its owner.
    settings.userData.pointer = reinterpret_cast<uintptr_t>(this);
    FixtureSink sink(*box2dBody, settings, fixtures);
    ShapeBuilder builder(placement, sink);
    DescribeShape(builder);
    // Runs after the fixtures exist, because they determine how the body's mass is distributed.
    if (carrier) carrier->ApplyMass();
}

void Collider::Release() {
    // Box2D reports the end of every touch while the fixtures go; `fixtures` stays whole until then so that the
    // listener sees the same collider it saw when the touches began.
    if (staticBody) {
        // Destroying the body destroys its fixtures too, so they are not removed one by one.
        world->Box2D().DestroyBody(staticBody);
        staticBody = nullptr;
    } else if (PhysicsBody* carrier = body.Get()) {
        for (b2Fixture* f : fixtures) carrier->box2dBody->DestroyFixture(f);
        std::erase(carrier->attached, this);
        // The remaining colliders now make up the body's shape, so its mass is worked out again
        // without this one.
        carrier->ApplyMass();
    }
    fixtures.clear();
    body.Reset();
}

void Collider::ApplyMaterial() {
    // Without fixtures there is nothing to update, and front() below needs at least one. The next
    // Build reads the material afresh.
    if (fixtures.empty()) return;
    PhysicsMaterial surface = EffectiveMaterial();
    for (b2Fixture* f : fixtures) {
        f->SetFriction(surface.friction);
        f->SetRestitution(surface.bounciness);
    }
    // A Box2D contact stores the friction and restitution mixed when it began, so existing
    // contacts must be reset to feel the change. The list belongs to the whole body, which may
    // carry other colliders, hence the ownership test.
    for (b2ContactEdge* edge = fixtures.front()->GetBody()->GetContactList(); edge; edge = edge->next) {
        b2Contact* contact = edge->contact;
        if (FixtureQueries::ColliderOf(*contact->GetFixtureA()) == this ||
            FixtureQueries::ColliderOf(*contact->GetFixtureB()) == this) {
            contact->ResetFriction();
            contact->ResetRestitution();
        }
    }
}

void Collider::Refilter() {
    // Box2D checks the filter again for existing contacts and looks for new pairs, so touches that
    // remain allowed are not restarted.
    for (b2Fixture* f : fixtures) f->Refilter();
}

// Needs a non-null world. Scene and body are checked first because a change in either calls for a
// full Build, which makes the later comparisons pointless.
void Collider::Sync() {
    if (GetEntity().GetScene() != &world->GetScene()) {
        Build();  // re-parented into another scene: its shape moves to that scene's world
        return;
    }
    uint64_t version = GetTransform().Version();
    if (version != syncedVersion) {
        syncedVersion = version;
        if (FindBody() != body.Get()) {
            Build();
            return;
        }
        // A static body is moved in place, keeping its fixtures. Its placement holds only scale,
        // so moving or turning the entity does not by itself cause a rebuild below.
        if (staticBody) {
            BodyPose pose = BodyPose::Of(GetTransform());
            b2Vec2 position(pose.position.x, pose.position.y);
            float angle = pose.rotation * Math::Deg2Rad;
            // The first limit is on a squared distance: 1e-12 means a move of 1e-6 units.
            if (b2DistanceSquared(position, staticBody->GetPosition()) > 1e-12f || std::fabs(angle - staticBody->GetAngle()) > 1e-6f)
                staticBody->SetTransform(position, angle);
        }
        // For a collider on a body this catches movement relative to that body; moving together
        // with it leaves the placement unchanged.
        if (!SamePlacement(ComputePlacement(), placement)) {
            Build();
            return;
        }
    }
    if (GetEntity().Layer() != entityLayer) {
        entityLayer = GetEntity().Layer();
        layer = CheckedLayer();
        Refilter();
    }
}

void Collider::SyncSelf() const {
    // Sync dereferences the world, so a collider that belongs to none keeps what it has.
    if (!world) return;
    // Reading a shape brings it up to date with its transform first; the collider's own state stays as it was.
    auto& self = const_cast<Collider&>(*this);
    if (PhysicsBody* carrier = body.Get()) carrier->PushPose();
    self.Sync();
}

// Drops the pointers into the world without calling Box2D. A later Release or destructor then
// finds no body and no world, and has nothing to destroy.
void Collider::ForgetWorld() {
    world = nullptr;
    worldIndex = SIZE_MAX;
    staticBody = nullptr;
    fixtures.clear();
    body.Reset();
}

}  // namespace Engine
