/*
 * Once, in its first frame, anchors the element's UiRect to the rectangle SafeArea returns, which
 * is the whole screen.
 */
#include "game/ui/Utilities/SafeAreaFitter.h"

#include "engine/core/Entity.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiRect.h"

namespace Tarvolin::Utilities {

Engine::Rect SafeAreaFitter::SafeArea() {
    Engine::Vector2 screen = Engine::Renderer::ScreenSize();
    return {0, 0, screen.x, screen.y};
}

void SafeAreaFitter::AddRequiredComponents(Engine::Entity& entity) { entity.GetOrAddComponent<Engine::UiRect>(); }

void SafeAreaFitter::OnFirstFrame() {
    Engine::Vector2 screen = Engine::Renderer::ScreenSize();
    if (screen.x <= 0 || screen.y <= 0) return;
    Engine::Rect area = SafeArea();
    // Anchors are fractions of the screen: an area of (0, 0, 1920, 1080) on a 1920 by 1080 screen
    // gives (0, 0) and (1, 1).
    GetEntity().GetComponent<Engine::UiRect>()->SetAnchors({area.x / screen.x, area.y / screen.y},
                                                           {(area.x + area.width) / screen.x,
                                                            (area.y + area.height) / screen.y});
}

}  // namespace Tarvolin::Utilities
