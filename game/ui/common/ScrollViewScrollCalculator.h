#pragma once
#include "engine/core/Math.h"

namespace Engine {
class ScrollView;
class UiRect;
}  // namespace Engine

namespace Tarvolin::Utilities {

/// Where to scroll so that a point of the content is centred in the viewport.
class ScrollViewScrollCalculator {
public:
    /// The normalised position that centres `focusPoint`, given in content coordinates (canvas units from the
    /// content's bottom-left corner, before the content's scale). Only an axis the view scrolls along and on which the
    /// scaled content is larger than the viewport changes (clamped to 0..1); the others keep the current position.
    /// The current position when the view has no content.
    [[nodiscard]] static Engine::Vector2 CalculateFocusedScrollPosition(Engine::Vector2 focusPoint,
                                                                        const Engine::ScrollView& scrollView);
    /// The same for the centre of `item`, an element anywhere under the content.
    [[nodiscard]] static Engine::Vector2 CalculateFocusedScrollPosition(const Engine::UiRect& item,
                                                                        const Engine::ScrollView& scrollView);
};

}  // namespace Tarvolin::Utilities
