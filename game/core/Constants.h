#pragma once

namespace Tarvolin {

/// The reference portrait resolution the interface is laid out for, and how the current screen compares with it.
class Constants {
public:
    static constexpr int ScreenReferenceWidth = 1080;
    static constexpr int ScreenReferenceHeight = 1920;

    /// The game view's width in pixels over ScreenReferenceWidth.
    [[nodiscard]] static float ScreenWidthAspect();
    /// The game view's height in pixels over ScreenReferenceHeight.
    [[nodiscard]] static float ScreenHeightAspect();
};

}  // namespace Tarvolin
