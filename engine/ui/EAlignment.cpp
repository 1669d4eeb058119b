/*
 * Maps each alignment to its authored name and its box fraction, both relying on the enum's
 * row-by-row order.
 */
#include "engine/ui/EAlignment.h"

namespace Engine {

std::span<const std::string_view> EnumNames(EAlignment) {
    static constexpr std::string_view names[] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                 "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                 "LowerLeft",  "LowerCenter",  "LowerRight"};
    return names;
}

Vector2 AlignmentFraction(EAlignment alignment) {
    int index = int(alignment);
    // LowerCenter is 7: column 1 gives x 0.5, row 2 gives y 0.
    return {float(index % 3) * 0.5f, 1 - float(index / 3) * 0.5f};
}

}  // namespace Engine
