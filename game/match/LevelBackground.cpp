/*
 * Switches the canvas on its own entity to camera mode and hangs it at the authored distance from
 * the main camera.
 */
#include "game/match/LevelBackground.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace Tarvolin::Levels {

void LevelBackground::Reflect(Engine::Fields& fields) { fields.Field("planeDistance", planeDistance); }

void LevelBackground::OnCreated() {
    auto* canvas = GetEntity().Find<Engine::Canvas>();
    if (!canvas) {
        Engine::Log::Error("LevelBackground", fmt::format("{} has no Canvas to put behind the battle",
                                                          GetEntity().Name()));
        return;
    }
    canvas->SetMode(Engine::ECanvasMode::Camera);
    canvas->SetCamera(Engine::Camera::Main());
    // The distance is handed over once, at creation, so planeDistance must be loaded by then or
    // the default of 1 is used.
    canvas->SetPlaneDistance(planeDistance);
}

}  // namespace Tarvolin::Levels
