#include "engine/physics/PhysicsBody.h"

#include <array>
#include <box2d/box2d.h>
#include <cmath>
#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/BodyPose.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {
namespace {
b2BodyType ToBox2D(EBodyType type) {
    switch (type) {
        case EBodyType::Kinematic: return b2_kinematicBody;
        case EBodyType::Static: return b2_staticBody;
        case EBodyType::Dynamic: break;
    }
    return b2_dynamicBody;
}
}  // namespace

std::span<const std::string_view> EnumNames(EBodyType) {
    static constexpr std::array<std::string_view, 3> names{"Dynamic", "Kinematic", "Static"};
    return names;
}

PhysicsBody::~PhysicsBody() { DestroyBody(false); }

void PhysicsBody::SetBodyType(EBodyType value) {
    type = value;
    ApplySettings();
}

void PhysicsBody::SetMass(float kilograms) {
    if (!(kilograms > 0) || !std::isfinite(kilograms)) {
        Log::Warning("Physics", fmt::format("PhysicsBody '{}': mass must be a positive number of kilograms, got {}; keeping {}",
                                            Name(), kilograms, mass));
        return;
    }
    if (kilograms == mass) return;  // set every step by some behaviours: no work when unchanged
    mass = kilograms;
    ApplyMass();
}

Vector2 PhysicsBody::LinearVelocity() const {
    if (!box2dBody) return linearVelocity;
    const b2Vec2& v = box2dBody->GetLinearVelocity();
    return {v.x, v.y};
}

void PhysicsBody::SetLinearVelocity(Vector2 unitsPerSecond) {
    linearVelocity = unitsPerSecond;
    if (box2dBody) box2dBody->SetLinearVelocity({unitsPerSecond.x, unitsPerSecond.y});
}

float PhysicsBody::AngularVelocity() const {
    return box2dBody ? box2dBody->GetAngularVelocity() * Math::Rad2Deg : angularVelocity;
}

void PhysicsBody::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity = degreesPerSecond;
    if (box2dBody) box2dBody->SetAngularVelocity(degreesPerSecond * Math::Deg2Rad);
}

void PhysicsBody::SetGravityScale(float value) {
    gravityScale = value;
    if (box2dBody) box2dBody->SetGravityScale(value);
}

void PhysicsBody::SetFreezeRotation(bool value) {
    freezeRotation = value;
    ApplySettings();
}

void PhysicsBody::ReleaseConstraints() { SetFreezeRotation(false); }

void PhysicsBody::SetMaterial(std::optional<PhysicsMaterial> value) {
    material = value;
    for (Collider* c : attached) c->ApplyMaterial();
}

void PhysicsBody::ApplyForce(Vector2 newtons) {
    if (box2dBody) box2dBody->ApplyForceToCenter({newtons.x, newtons.y}, true);
}

void PhysicsBody::ApplyImpulse(Vector2 newtonSeconds) {
    if (box2dBody) box2dBody->ApplyLinearImpulseToCenter({newtonSeconds.x, newtonSeconds.y}, true);
}

void PhysicsBody::ApplyAngularImpulse(float impulse) {
    if (box2dBody) box2dBody->ApplyAngularImpulse(impulse, true);
}

void PhysicsBody::Reflect(Fields& fields) {
    fields.Field("bodyType", type);
    fields.Field("mass", mass, {0.0001f, 1e6f});
    fields.Field("gravityScale", gravityScale);
    fields.Field("freezeRotation", freezeRotation);
    fields.Field("material", authoredMaterial);
    if (!fields.IsReading()) return;
    if (auto asset = authoredMaterial.Get()) SetMaterial(*asset);  // a missing asset is logged by Assets
    ApplySettings();
}

void PhysicsBody::OnActivated() { CreateBody(); }

void PhysicsBody::OnDeactivated() { DestroyBody(true); }

void PhysicsBody::CreateBody() {
    PhysicsWorld& target = GetEntity().GetScene()->Extension<PhysicsWorld>();
    target.Add(*this);
    BodyPose pose = BodyPose::Of(GetTransform());
    b2BodyDef def;
    def.type = ToBox2D(type);
    def.position.Set(pose.position.x, pose.position.y);
    def.angle = pose.rotation * Math::Deg2Rad;
    def.linearVelocity.Set(linearVelocity.x, linearVelocity.y);
    def.angularVelocity = angularVelocity * Math::Deg2Rad;
    def.gravityScale = gravityScale;
    def.fixedRotation = freezeRotation;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    box2dBody = target.Box2D().CreateBody(&def);
    syncedVersion = GetTransform().Version();
    wasAwake = true;
    ApplyMass();
    // Colliders that were static (or on a farther body) until now move onto this body.
    for (Collider* c : GetEntity().FindAllBelow<Collider>())
        if (c->live && c->body.Get() != this && c->FindBody() == this) c->Build();
}

void PhysicsBody::DestroyBody(bool reattach) {
    if (!box2dBody) return;
    linearVelocity = LinearVelocity();
    angularVelocity = AngularVelocity();
    // The fixtures go with the body; the colliders' records of them stay whole until Box2D has reported every touch
    // that ends with them.
    world->Box2D().DestroyBody(box2dBody);
    box2dBody = nullptr;
    std::vector<Collider*> detached;
    detached.swap(attached);
    for (Collider* c : detached) {
        c->fixtures.clear();
        c->body.Reset();
    }
    world->Remove(*this);
    if (reattach)
        for (Collider* c : detached) c->Build();
}

void PhysicsBody::ApplyMass() {
    if (!box2dBody || type != EBodyType::Dynamic) return;
    box2dBody->ResetMassData();
    b2MassData data;
    box2dBody->GetMassData(&data);
    // Box2D gives a shapeless body a mass of 1 and no inertia; scaling keeps that, and keeps the centre of mass.
    data.I *= mass / data.mass;
    data.mass = mass;
    box2dBody->SetMassData(&data);
}

void PhysicsBody::ApplySettings() {
    if (!box2dBody) return;
    box2dBody->SetType(ToBox2D(type));
    box2dBody->SetGravityScale(gravityScale);
    box2dBody->SetFixedRotation(freezeRotation);
    ApplyMass();
}

void PhysicsBody::PushPose() {
    uint64_t version = GetTransform().Version();
    if (version == syncedVersion) return;
    syncedVersion = version;
    BodyPose pose = BodyPose::Of(GetTransform());
    b2Vec2 position(pose.position.x, pose.position.y);
    float angle = pose.rotation * Math::Deg2Rad;
    if (b2DistanceSquared(position, box2dBody->GetPosition()) <= 1e-12f && std::fabs(angle - box2dBody->GetAngle()) <= 1e-6f)
        return;  // only the scale changed, or a parent moved nothing
    box2dBody->SetTransform(position, angle);
    box2dBody->SetAwake(true);
}

void PhysicsBody::PullPose() {
    if (type == EBodyType::Static) return;
    // One more write after falling asleep: the step that put the body to sleep still moved it.
    bool awake = box2dBody->IsAwake();
    if (!awake && !wasAwake) return;
    wasAwake = awake;
    const b2Vec2& p = box2dBody->GetPosition();
    Transform& t = GetTransform();
    BodyPose::Apply(t, {{p.x, p.y}, box2dBody->GetAngle() * Math::Rad2Deg});
    // Moving the entity leaves every carried collider where it was relative to the body: nothing to rebuild.
    syncedVersion = t.Version();
    for (Collider* c : attached) c->syncedVersion = c->GetTransform().Version();
}

void PhysicsBody::Sync() {
    if (GetEntity().GetScene() != &world->GetScene()) {
        DestroyBody(false);
        CreateBody();  // picks its colliders up again, in the new world
        return;
    }
    PushPose();
}

void PhysicsBody::ForgetWorld() {
    world = nullptr;
    worldIndex = SIZE_MAX;
    box2dBody = nullptr;
    attached.clear();
}

}  // namespace Engine
