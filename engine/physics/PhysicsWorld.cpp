/*
 * Runs the Box2D simulation of a scene and turns its raw callbacks into hooks on components. A
 * step first lets the registered bodies and colliders catch up with their entities, then lets
 * Box2D move things while the nested listener only records touches, then copies poses back, and
 * last calls the hooks from the recorded list. Recording and calling are split because Box2D is
 * locked during its step, while hooks may change anything. The two registration lists hold raw
 * pointers, and each entry stores its own slot, so removal needs no search.
 */
#include "engine/physics/PhysicsWorld.h"

#include <array>
#include <box2d/box2d.h>
#include <cassert>
#include <unordered_map>

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/physics/BodyPose.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/FixtureQueries.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"

namespace Engine {
namespace {
/// A touch that began during the step, recorded in Box2D's callback and delivered after the step.
struct ContactEvent {
    Ref<Collider> a, b;
    bool sensor = false;
    int pointCount = 0;
    // Only the first pointCount entries are set from the touch; a sensor touch sets none.
    std::array<Vector2, b2_maxManifoldPoints> points;
    Vector2 normal;  // from a towards b
    Vector2 velocityA, velocityB;
};

// Equality depends on the order of the two sides, so build keys through Impl::Key.
struct PairKey {
    const Collider* a;
    const Collider* b;
    bool operator==(const PairKey&) const = default;
};
struct PairHash {
    size_t operator()(const PairKey& k) const {
        return std::hash<const void*>{}(k.a) * 31 + std::hash<const void*>{}(k.b);
    }
};

Vector2 ToVector(const b2Vec2& v) { return {v.x, v.y}; }
}  // namespace

struct PhysicsWorld::Impl final : b2ContactFilter, b2ContactListener {
    b2World world{b2Vec2(Physics::Gravity.x, Physics::Gravity.y)};
    std::vector<ContactEvent> events;
    /// Colliders made of several fixtures (capsules, solid polygons) touch once as far as hooks are concerned:
    /// the number of their fixture pairs touching, per pair of colliders.
    std::unordered_map<PairKey, int, PairHash> compoundTouches;
    std::vector<Ref<Component>> receivers;  // delivery scratch, kept to reuse its storage
    Contact contact;                        // likewise

    Impl() {
        // Box2D keeps these raw pointers, so Impl must stay at one address while its world lives.
        world.SetContactFilter(this);
        world.SetContactListener(this);
    }

    // Either side can veto: the layer rules must allow the pair, and neither collider may exclude
    // the other's layer.
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override {
        const Collider& a = *FixtureQueries::ColliderOf(*fixtureA);
        const Collider& b = *FixtureQueries::ColliderOf(*fixtureB);
        return Layers::Collide(a.layer, b.layer) && (a.excludedLayers & Layers::Mask(b.layer)) == 0 &&
               (b.excludedLayers & Layers::Mask(a.layer)) == 0;
    }

    static bool IsCompound(const Collider& a, const Collider& b) { return a.fixtures.size() > 1 || b.fixtures.size() > 1; }
    // Sorts by address, because Box2D may report the same two colliders in either order and both
    // must reach one count.
    static PairKey Key(const Collider* a, const Collider* b) { return a < b ? PairKey{a, b} : PairKey{b, a}; }

    void BeginContact(b2Contact* touch) override {
        b2Fixture* fixtureA = touch->GetFixtureA();
        b2Fixture* fixtureB = touch->GetFixtureB();
        Collider* a = FixtureQueries::ColliderOf(*fixtureA);
        Collider* b = FixtureQueries::ColliderOf(*fixtureB);
        // The count starts at 0, so only the first fixture pair passes. If two fixtures of a
        // capsule land on one box, the count goes 1, 2 and one event is recorded. Simple pairs
        // stop at the first operand and get no map entry.
        if (IsCompound(*a, *b) && ++compoundTouches[Key(a, b)] > 1) return;
        ContactEvent& e = events.emplace_back();
        e.a = a;
        e.b = b;
        e.sensor = fixtureA->IsSensor() || fixtureB->IsSensor();
        // Taken here because Box2D reports a touch before solving it; after the step the
        // velocities would already include the bounce.
        e.velocityA = ToVector(fixtureA->GetBody()->GetLinearVelocity());
        e.velocityB = ToVector(fixtureB->GetBody()->GetLinearVelocity());
        e.pointCount = 0;
        // Box2D computes no manifold for sensors, so they carry neither points nor a normal.
        if (!e.sensor) {
            b2WorldManifold manifold;
            touch->GetWorldManifold(&manifold);
            e.pointCount = touch->GetManifold()->pointCount;
            e.normal = ToVector(manifold.normal);
            for (int i = 0; i < e.pointCount; ++i) e.points[size_t(i)] = ToVector(manifold.points[i]);
        }
    }

    void EndContact(b2Contact* touch) override {
        Collider* a = FixtureQueries::ColliderOf(*touch->GetFixtureA());
        Collider* b = FixtureQueries::ColliderOf(*touch->GetFixtureB());
        if (!IsCompound(*a, *b)) return;
        auto it = compoundTouches.find(Key(a, b));
        // Erasing at zero makes the next touch of this pair count as a new one.
        if (it != compoundTouches.end() && --it->second == 0) compoundTouches.erase(it);
    }
};

// Starting from the current revision spares the first Sync a needless refilter.
PhysicsWorld::PhysicsWorld(Scene& scene) : scene(scene), impl(std::make_unique<Impl>()), layersRevision(Layers::Revision()) {}

PhysicsWorld::~PhysicsWorld() {
    // Normally empty: the scene's entities are destroyed before the scene. Anything left must not point into the
    // Box2D world that goes now.
    for (Collider* c : colliders) c->ForgetWorld();
    for (PhysicsBody* b : bodies) b->ForgetWorld();
}

b2World& PhysicsWorld::Box2D() { return impl->world; }

void PhysicsWorld::Sync() {
    // Box2D does not ask the filter again for contacts it already has, so a change of the layer
    // rules has to be pushed to every collider, once per revision.
    if (layersRevision != Layers::Revision()) {
        layersRevision = Layers::Revision();
        for (Collider* c : colliders) c->Refilter();
    }
    // A sync may move an object to another world (its entity changed scenes), which takes it out of this list.
    for (size_t i = 0; i < bodies.size();) {
        PhysicsBody* body = bodies[i];
        body->Sync();
        // Removal moves the last entry into the freed slot, so the index advances only if this
        // body is still there; otherwise the moved entry would be skipped.
        if (i < bodies.size() && bodies[i] == body) ++i;
    }
    for (size_t i = 0; i < colliders.size();) {
        Collider* collider = colliders[i];
        collider->Sync();
        if (i < colliders.size() && colliders[i] == collider) ++i;
    }
}

void PhysicsWorld::Step(float seconds) {
    Sync();
    impl->events.clear();
    impl->world.Step(seconds, 8, 3);
    // Comes before delivery so that hooks see the transforms this step produced.
    WriteBack();
    Deliver();
}

void PhysicsWorld::WriteBack() {
    for (PhysicsBody* body : bodies) body->PullPose();
}

void PhysicsWorld::Deliver() {
    // Hooks run outside the Box2D step, so they may destroy, add and change anything; no step (and so no new event)
    // runs while they do. Refs tell when a hook destroyed one of the two colliders: that touch is then over.
    for (const ContactEvent& e : impl->events) {
        // Each touch is told twice, first from a's side and then from b's.
        for (bool selfIsA : {true, false}) {
            const Ref<Collider>& selfRef = selfIsA ? e.a : e.b;
            const Ref<Collider>& otherRef = selfIsA ? e.b : e.a;
            Collider* self = selfRef.Get();
            Collider* other = otherRef.Get();
            if (!self || !other) break;

            Contact& contact = impl->contact;
            contact.self = self;
            contact.other = other;
            // The other's velocity as seen from self: falling at (0, -5) onto something at rest
            // gives (0, 5).
            contact.relativeVelocity = selfIsA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
            // Flipped so that it points from the other towards self on both sides. With b resting
            // on a, the stored normal is (0, 1): b gets (0, 1) and a gets (0, -1).
            Vector2 normal = selfIsA ? -e.normal : e.normal;
            contact.points.clear();
            for (int i = 0; i < e.pointCount; ++i) contact.points.push_back({e.points[size_t(i)], normal});

            auto& receivers = impl->receivers;
            receivers.clear();
            // Collected as Refs up front, because a hook may add or destroy components while the
            // list is being walked.
            for (auto& c : self->GetEntity().Components()) receivers.emplace_back(c.get());
            // A collider on a child entity also reports to the entity of its body. The entity
            // comparison keeps components from being called twice when both are the same.
            if (PhysicsBody* carrier = self->AttachedBody(); carrier && &carrier->GetEntity() != &self->GetEntity())
                for (auto& c : carrier->GetEntity().Components()) receivers.emplace_back(c.get());

            for (const Ref<Component>& ref : receivers) {
                // Checked before each receiver, since the previous hook may have destroyed either
                // collider.
                if (!selfRef || !otherRef) break;
                Component* receiver = ref.Get();
                if (!receiver || !receiver->IsRunning()) continue;
                if (e.sensor) World::Guard(*receiver, "OnSensor", [receiver, other] { receiver->OnSensor(*other); });
                else World::Guard(*receiver, "OnContact", [receiver, &contact] { receiver->OnContact(contact); });
            }
        }
    }
    impl->events.clear();
}

bool PhysicsWorld::InLayers(const Collider& collider, uint32_t mask) { return (mask & Layers::Mask(collider.layer)) != 0; }

// The body comes without fixtures and belongs to the Box2D world. Poses are in degrees and Box2D
// wants radians, so 90 becomes about 1.571.
b2Body* PhysicsWorld::CreateStaticBody(const BodyPose& pose) {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position.Set(pose.position.x, pose.position.y);
    def.angle = pose.rotation * Math::Deg2Rad;
    return impl->world.CreateBody(&def);
}

void PhysicsWorld::Add(Collider& collider) {
    assert(!collider.world && "PhysicsWorld::Add: the collider is registered in a world already");
    collider.world = this;
    // Must equal the slot filled by the next line; Remove relies on it.
    collider.worldIndex = colliders.size();
    colliders.push_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    assert(collider.world == this && "PhysicsWorld::Remove: the collider is registered elsewhere");
    size_t i = collider.worldIndex;
    // Fills the gap with the last entry: removing slot 1 of A, B, C leaves A, C with C now at 1.
    // Removing the last entry assigns it to itself, which is why its index is reset only after the
    // pop.
    colliders[i] = colliders.back();
    colliders[i]->worldIndex = i;
    colliders.pop_back();
    collider.world = nullptr;
    collider.worldIndex = SIZE_MAX;
}

void PhysicsWorld::Add(PhysicsBody& body) {
    assert(!body.world && "PhysicsWorld::Add: the body is registered in a world already");
    body.world = this;
    body.worldIndex = bodies.size();
    bodies.push_back(&body);
}

void PhysicsWorld::Remove(PhysicsBody& body) {
    assert(body.world == this && "PhysicsWorld::Remove: the body is registered elsewhere");
    // Same swap with the last entry as for colliders, so the order of bodies is not kept.
    size_t i = body.worldIndex;
    bodies[i] = bodies.back();
    bodies[i]->worldIndex = i;
    bodies.pop_back();
    body.world = nullptr;
    body.worldIndex = SIZE_MAX;
}

}  // namespace Engine
