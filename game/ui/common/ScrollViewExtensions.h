#pragma once
#include "engine/core/Math.h"

namespace Engine {
class ScrollView;
class UiRect;
}  // namespace Engine

namespace Tarvolin::Utilities {

/// Scroll view helpers that need the layout to be current.
class ScrollViewExtensions {
public:
    /// After refreshing the layout, the content position (to give ScrollView::SetContentPosition) that brings
    /// `child`, a direct child of the content, to the viewport's origin: −(viewport's local position + child's local
    /// position), canvas units.
    [[nodiscard]] static Engine::Vector2 GetSnapToPositionToBringChildIntoView(Engine::ScrollView& scrollView,
                                                                                Engine::UiRect& child);
};

}  // namespace Tarvolin::Utilities
