/*
 * Converts the safe area from pixels to fractions of the screen and applies them as anchors, once,
 * on the first frame.
 */
#include "game/ui/common/SafeAreaFitter.h"

#include "engine/core/Entity.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiRect.h"

namespace Tarvolin::Utilities {

Engine::Rect SafeAreaFitter::SafeArea() {
    Engine::Vector2 screen = Engine::Renderer::ScreenSize();
    return {0, 0, screen.x, screen.y};
}

void SafeAreaFitter::AddRequiredComponents(Engine::Entity& entity) { entity.FindOrAdd<Engine::UiRect>(); }

void SafeAreaFitter::OnFirstFrame() {
    Engine::Vector2 screen = Engine::Renderer::ScreenSize();
    // A screen without size would mean dividing by zero below, so the authored anchors stay.
    if (screen.x <= 0 || screen.y <= 0) return;
    Engine::Rect area = SafeArea();
    // AddRequiredComponents provides the UiRect. The full screen gives anchors 0 to 1; an area at
    // x 100, 1800 wide, on a screen of 2000 would give 0.05 to 0.95.
    GetEntity().Find<Engine::UiRect>()->SetAnchors({area.x / screen.x, area.y / screen.y},
                                                           {(area.x + area.width) / screen.x,
                                                            (area.y + area.height) / screen.y});
}

}  // namespace Tarvolin::Utilities
