#pragma once
#include <span>
#include <string_view>

#include "engine/core/Math.h"

namespace Engine {

/// Where something sits inside a box: of a text block in its rect, of children in a layout group.
enum class EAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

/// Authored names, by value.
std::span<const std::string_view> EnumNames(EAlignment);

/// The alignment as a fraction of the box from its bottom-left: UpperLeft is (0, 1), MiddleCenter (0.5, 0.5).
[[nodiscard]] Vector2 AlignmentFraction(EAlignment alignment);

}  // namespace Engine
