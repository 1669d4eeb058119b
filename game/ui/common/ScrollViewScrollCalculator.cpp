/*
 * Converts a point of the content into the normalised scroll position that puts it mid-viewport.
 * The item overload maps the item's centre into the content's corner-based coordinates and passes
 * it to the point overload, which solves each axis separately through Focus.
 */
#include "game/ui/common/ScrollViewScrollCalculator.h"

#include "engine/core/Entity.h"
// UiRect first: ScrollView.h uses it complete.
#include "engine/ui/UiRect.h"
#include "engine/ui/ScrollView.h"

namespace Tarvolin::Utilities {
namespace {
/// One axis: the position centring `focus`, or `current` when the content fits the viewport on it.
float Focus(bool scrolls, float focus, float contentScale, float contentSize, float viewportSize, float current) {
    float scaledContent = contentSize * contentScale;
    // This also keeps the divisor below positive, as content no larger than the viewport has no
    // scroll range.
    if (!scrolls || scaledContent <= viewportSize) return current;
    // With content 1000 at scale 1, viewport 400 and focus 500, (500 - 200) / 600 = 0.5. A focus
    // of 100 gives -100 / 600, clamped to 0, so a point near an edge is not centred.
    return Engine::Math::Clamp01((focus * contentScale - viewportSize / 2) / (scaledContent - viewportSize));
}
}  // namespace

Engine::Vector2 ScrollViewScrollCalculator::CalculateFocusedScrollPosition(Engine::Vector2 focusPoint,
                                                                           const Engine::ScrollView& scrollView) {
    Engine::Vector2 current = scrollView.NormalizedPosition();
    const Engine::UiRect* content = scrollView.Content();
    if (!content) return current;
    Engine::Vector2 contentSize = content->Size();
    Engine::Vector3 scale = content->GetTransform().LocalScale();
    Engine::Rect area = scrollView.ViewArea();
    Engine::Vector2 viewport{area.width, area.height};
    return {Focus(scrollView.Horizontal(), focusPoint.x, scale.x, contentSize.x, viewport.x, current.x),
            Focus(scrollView.Vertical(), focusPoint.y, scale.y, contentSize.y, viewport.y, current.y)};
}

Engine::Vector2 ScrollViewScrollCalculator::CalculateFocusedScrollPosition(const Engine::UiRect& item,
                                                                           const Engine::ScrollView& scrollView) {
    const Engine::UiRect* content = scrollView.Content();
    if (!content) return scrollView.NormalizedPosition();
    // Going through world space lets the item sit at any depth under the content.
    Engine::Vector3 centre = item.GetTransform().TransformPoint(item.LocalRect().Center());
    Engine::Vector2 inContent = content->GetTransform().InverseTransformPoint(centre).XY();
    Engine::Vector2 size = content->Size();
    Engine::Vector2 pivot = content->Pivot();
    // Local coordinates start at the pivot, but the point overload counts from the bottom-left
    // corner: with width 1000 and pivot 0.5, a local x of -200 becomes 300.
    return CalculateFocusedScrollPosition({inContent.x + size.x * pivot.x, inContent.y + size.y * pivot.y}, scrollView);
}

}  // namespace Tarvolin::Utilities
