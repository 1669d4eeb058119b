#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Collider;

/// One point of a touch, in world units.
struct ContactPoint {
    Vector2 point;
    /// Unit surface normal pointing from the other collider towards this one (up for a body landing on the ground).
    Vector2 normal;
};

/// A touch between two colliders that began in the last physics step, as seen from `self`. Delivered by
/// Component::OnContact; the pointers and the record are valid only during that call (keep a Ref<Collider>).
struct Contact {
    Collider* other = nullptr;
    Collider* self = nullptr;
    /// The other body's linear velocity minus this body's when the touch began, in units per second.
    Vector2 relativeVelocity;
    /// At most two points; empty when Box2D reported none.
    std::vector<ContactPoint> points;
};

}  // namespace Engine
