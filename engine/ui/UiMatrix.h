#pragma once
#include "engine/core/Math.h"

namespace Engine {

class Transform;

/// A 2D affine map (x' = a x + c y + tx, y' = b x + d y + ty) from an element's rect space to its canvas's world:
/// the layout pass composes one per element down the tree so drawing and hit-testing walk no parent chains.
struct UiMatrix {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Translate · rotate · scale of a transform's local values (z is ignored: the interface is flat).
    [[nodiscard]] static UiMatrix Local(const Transform& transform);
    /// The map `transform` applies to points of its own space, taken from three transformed points.
    [[nodiscard]] static UiMatrix World(const Transform& transform);

    [[nodiscard]] Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// This map after `inner`: (this * inner)(p) = this(inner(p)).
    [[nodiscard]] UiMatrix operator*(const UiMatrix& inner) const;
    /// False (and the identity in `out`) when the map collapses the plane (a zero scale).
    [[nodiscard]] bool Inverse(UiMatrix& out) const;
};

}  // namespace Engine
