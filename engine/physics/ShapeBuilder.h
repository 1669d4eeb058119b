#pragma once
#include <span>

#include "engine/core/Math.h"

namespace Engine {

/// Turns a collider's shape, described in its entity's local space, into primitives in its body's frame. Colliders
/// describe; the builder applies the entity's world scale (a negative x mirrors offsets and points), its rotation
/// and position relative to the body, drops primitives too small for Box2D, and hands the rest to a sink.
class ShapeBuilder {
public:
    /// Where the collider's entity sits in its body's frame.
    struct Placement {
        Vector2 position;
        /// Degrees.
        float rotation = 0;
        /// World scale of the entity, with sign.
        Vector2 scale{1, 1};
        bool operator==(const Placement&) const = default;
    };

    /// Receives primitives in the body's frame, already checked to be valid for Box2D.
    class Sink {
    public:
        virtual void Circle(Vector2 center, float radius) = 0;
        /// 3 to 8 points of a convex polygon with a usable area, any winding.
        virtual void Convex(std::span<const Vector2> points) = 0;
        /// A closed loop of at least 3 points, counter-clockwise, consecutive points apart.
        virtual void Loop(std::span<const Vector2> points) = 0;

    protected:
        ~Sink() = default;
    };

    ShapeBuilder(const Placement& placement, Sink& sink) : placement(placement), sink(sink) {}

    /// The entity's world scale with sign, for sizes that do not scale per axis (radii).
    [[nodiscard]] Vector2 Scale() const { return placement.scale; }

    /// A circle around a local point; the radius is in world units.
    void AddCircle(Vector2 localCenter, float worldRadius);
    /// A convex polygon of 3 to 8 local points (more are ignored, with an assertion).
    void AddConvex(std::span<const Vector2> localPoints);
    /// A closed outline of local points; one-sided in Box2D, so it is wound to face outwards.
    void AddLoop(std::span<const Vector2> localPoints);

    /// Signed area of a polygon (positive when counter-clockwise).
    [[nodiscard]] static float SignedArea(std::span<const Vector2> points);

private:
    [[nodiscard]] Vector2 Map(Vector2 local) const;

    Placement placement;
    Sink& sink;
};

}  // namespace Engine
