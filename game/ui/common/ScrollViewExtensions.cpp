/*
 * Derives, from local positions in a refreshed layout, where the content must sit to show a given
 * child.
 */
#include "game/ui/common/ScrollViewExtensions.h"

#include "engine/core/Entity.h"
// UiRect first: ScrollView.h uses it complete.
#include "engine/ui/UiRect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiLayout.h"

namespace Tarvolin::Utilities {

Engine::Vector2 ScrollViewExtensions::GetSnapToPositionToBringChildIntoView(Engine::ScrollView& scrollView,
                                                                             Engine::UiRect& child) {
    // Without this, a child whose layout is still pending could report an outdated position.
    Engine::UiLayout::Refresh(child);
    Engine::Vector2 viewport = scrollView.Viewport().GetTransform().LocalPosition().XY();
    Engine::Vector2 item = child.GetTransform().LocalPosition().XY();
    // The content moves opposite to the child's offset: viewport (10, -20) and child (0, -300)
    // give (-10, 320).
    return -(viewport + item);
}

}  // namespace Tarvolin::Utilities
