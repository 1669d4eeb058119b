#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ECapsuleDirection.h"
#include "engine/physics/Layers.h"

namespace Engine {

class Collider;

/// Overlap queries over the physics worlds of every loaded scene, and the physics step of the frame loop.
/// A query sees the colliders as code left them (it brings Box2D up to date first), sensors included, and tests the
/// exact shapes. It returns each collider once, in creation order (oldest first); the pointers are valid until
/// something is destroyed (keep a Ref<Collider> beyond the calling hook). `layerMask` keeps only colliders whose
/// layer is in it (Layers::Mask).
class Physics {
public:
    /// Units per second squared.
    static constexpr Vector2 Gravity{0, -9.81f};

    [[nodiscard]] static std::vector<Collider*> QueryPoint(Vector2 point, uint32_t layerMask = Layers::All);
    [[nodiscard]] static std::vector<Collider*> QueryCircle(Vector2 center, float radius, uint32_t layerMask = Layers::All);
    /// A capsule of `size` (its extent along and across `direction`, as CapsuleCollider) turned by `angleDegrees`.
    [[nodiscard]] static std::vector<Collider*> QueryCapsule(Vector2 center, Vector2 size, ECapsuleDirection direction,
                                                             float angleDegrees, uint32_t layerMask = Layers::All);
    /// Every other collider of the same scene overlapping this one's shape; none when it has no shape.
    [[nodiscard]] static std::vector<Collider*> QueryOverlapping(const Collider& collider, uint32_t layerMask = Layers::All);

    /// One fixed step (Time::FixedDeltaTime) of every scene's world; the frame loop runs it after OnPhysicsStep.
    static void Step();
    /// Registers the component types for templates and hooks the step into the frame loop; Boot calls it.
    static void Install();
    /// Unhooks and resets the layers (Shutdown, tests).
    static void Reset();
};

}  // namespace Engine
