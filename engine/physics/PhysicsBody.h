#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/EBodyType.h"
#include "engine/physics/PhysicsMaterial.h"

class b2Body;

namespace Engine {

class Collider;
class PhysicsWorld;

/// Makes its entity a rigid body in its scene's physics world. It carries the colliders on its entity and below
/// (down to a nearer PhysicsBody), added before or after it. Each step the body starts from its transform when code
/// moved, turned, mirrored or re-parented the entity, and afterwards a dynamic or kinematic body writes its pose
/// back. Disabled or inactive it is not simulated and its colliders act as static ones; its velocity is kept.
class PhysicsBody final : public Component {
public:
    ~PhysicsBody() override;

    [[nodiscard]] EBodyType BodyType() const { return type; }
    void SetBodyType(EBodyType value);
    /// Kilograms.
    [[nodiscard]] float Mass() const { return mass; }
    /// Sets the mass directly; the colliders' shapes only decide the centre of mass and the rotational inertia.
    /// Anything but a positive finite number is logged and ignored.
    void SetMass(float kilograms);
    /// Units per second.
    [[nodiscard]] Vector2 LinearVelocity() const;
    void SetLinearVelocity(Vector2 unitsPerSecond);
    /// Degrees per second, counter-clockwise.
    [[nodiscard]] float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// Multiplies the world's gravity (0, -9.81) for this body; 0 floats.
    [[nodiscard]] float GravityScale() const { return gravityScale; }
    void SetGravityScale(float value);
    [[nodiscard]] bool FreezeRotation() const { return freezeRotation; }
    /// Locks the rotation (contacts and impulses no longer turn the body); locking stops any spin.
    void SetFreezeRotation(bool value);
    /// Frees every movement constraint of the body (the rotation lock).
    void ReleaseConstraints();
    [[nodiscard]] const std::optional<PhysicsMaterial>& Material() const { return material; }
    /// The surface of its colliders that have no material of their own; unset, the default. Touches going on pick it up.
    void SetMaterial(std::optional<PhysicsMaterial> value);

    /// A force in newtons acting through the next physics step (Δv = force / mass · 0.02 s); forces add up and are
    /// cleared after the step. No effect unless the body is dynamic and simulated; wakes it.
    void ApplyForce(Vector2 newtons);
    /// An instant change of momentum in newton-seconds (Δv = impulse / mass); wakes the body.
    void ApplyImpulse(Vector2 newtonSeconds);
    /// An instant change of angular momentum in kg·m²/s: the spin changes by impulse / inertia radians per second.
    void ApplyAngularImpulse(float impulse);

    /// "bodyType", "mass", "gravityScale", "freezeRotation", "material" (a PhysicsMaterial asset).
    void Reflect(Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "PhysicsBody"; }
    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class Collider;
    friend class PhysicsWorld;

    void CreateBody();
    /// Takes the body out of Box2D; with `reattach` its colliders find their new carrier (or turn static) at once.
    void DestroyBody(bool reattach);
    /// Box2D recomputes mass from the fixtures whenever they change; this puts the authored mass back.
    void ApplyMass();
    void ApplySettings();
    /// Transform to body, when the transform changed since the last sync.
    void PushPose();
    /// Body to transform, after a step.
    void PullPose();
    /// Follows the entity into another scene's world, then pushes its pose.
    void Sync();
    void ForgetWorld();

    EBodyType type = EBodyType::Dynamic;
    float mass = 1;
    float gravityScale = 1;
    bool freezeRotation = false;
    std::optional<PhysicsMaterial> material;
    AssetRef<PhysicsMaterial> authoredMaterial;
    Vector2 linearVelocity;       // kept while there is no Box2D body
    float angularVelocity = 0;    // degrees per second, likewise

    PhysicsWorld* world = nullptr;
    size_t worldIndex = SIZE_MAX;
    b2Body* box2dBody = nullptr;
    std::vector<Collider*> attached;  // colliders whose fixtures are on box2dBody; each removes itself on release
    uint64_t syncedVersion = 0;
    bool wasAwake = true;
};

}  // namespace Engine
