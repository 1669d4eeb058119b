#pragma once
#include "engine/core/Math.h"

namespace Engine {

/// An axis-aligned box in world units.
struct BoundingBox {
    Vector2 center;
    Vector2 min;
    Vector2 max;
    Vector2 size;

    [[nodiscard]] static constexpr BoundingBox FromMinMax(Vector2 min, Vector2 max) {
        return {(min + max) * 0.5f, min, max, max - min};
    }
};

}  // namespace Engine
