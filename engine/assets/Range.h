#pragma once

namespace Engine {

/// A closed interval of floats, authored as {"min": a, "max": b} or [a, b]; also the authoring range of a float field.
struct Range {
    float min = 0, max = 0;

    [[nodiscard]] constexpr bool Contains(float v) const { return v >= min && v <= max; }
    [[nodiscard]] constexpr float Clamp(float v) const { return v < min ? min : (v > max ? max : v); }
    /// The value at t in [0, 1] between min and max (t is not clamped).
    [[nodiscard]] constexpr float Lerp(float t) const { return min + (max - min) * t; }
    constexpr bool operator==(const Range&) const = default;
};

}  // namespace Engine
