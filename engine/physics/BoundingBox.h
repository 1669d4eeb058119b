#pragma once
#include <algorithm>

#include "engine/core/Math.h"

namespace Engine {

/// An axis-aligned box in world units.
struct BoundingBox {
    Vector2 center;
    Vector2 min;
    Vector2 max;
    Vector2 size;

    /// The exact distance to a shape can come out this much (world units) below the distance to its box through
    /// rounding, so LowerBoundDistance allows for it.
    static constexpr float RoundingMargin = 1e-3f;

    [[nodiscard]] static constexpr BoundingBox FromMinMax(Vector2 min, Vector2 max) {
        return {(min + max) * 0.5f, min, max, max - min};
    }

    /// How near anything inside the box can be to `point`, in world units: the distance to the box less
    /// RoundingMargin, never below 0. A search can rule out a shape by its box without measuring it exactly, and the
    /// exact measure is the costly part.
    [[nodiscard]] float LowerBoundDistance(Vector2 point) const {
        Vector2 outside{std::max({min.x - point.x, 0.f, point.x - max.x}),
                        std::max({min.y - point.y, 0.f, point.y - max.y})};
        return std::max(0.f, outside.Length() - RoundingMargin);
    }
};

}  // namespace Engine
