#pragma once

namespace Engine {

class Fields;

/// How a collider's surface meets others: a plain record, authored as a parameter asset or set at run time.
/// Box2D mixes a pair as sqrt(frictionA · frictionB) and max(bouncinessA, bouncinessB).
struct PhysicsMaterial {
    /// Coulomb friction coefficient, 0 (ice) and up.
    float friction = 0.4f;
    /// Restitution: 0 keeps nothing of the approach speed, 1 bounces back at full speed.
    float bounciness = 0;

    void Reflect(Fields& fields);
    bool operator==(const PhysicsMaterial&) const = default;
};

}  // namespace Engine
