#pragma once

namespace Engine {

/// The player's text size: every Text draws at its authored size times this factor, as far as its rect allows
/// (see Text). Read at layout, so a change shows in the next frame everywhere, windows made later included.
class TextScale {
public:
    static constexpr float Smallest = 0.5f;
    static constexpr float Largest = 2.f;
    /// 1 is the authored size.
    [[nodiscard]] static float Factor();
    /// Clamped to [Smallest, Largest]; a value that is not a number is ignored.
    static void Set(float factor);
    /// Back to 1 (engine shutdown).
    static void Reset();
};

}  // namespace Engine
