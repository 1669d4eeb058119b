#include "game/autoplay/ScreenReader.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Scenes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiRect.h"
#include "engine/render/Renderer.h"
#include "game/combat/SpawnBox.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"
#include "game/ui/UIController.h"
#include "game/ui/battle/BuildingSelectionScreen.h"
#include "game/ui/battle/CardsScreen.h"
#include "game/ui/battle/RoundEndScreen.h"
#include "game/ui/lobby/LobbyScreen.h"

namespace Tarvolin::Autoplay {

std::optional<Engine::Vector2> ScreenReader::TapPoint(const Engine::UiRect& rect) {
    if (!rect.IsLaidOut() || !rect.GetEntity().IsActiveInTree()) return std::nullopt;
    Engine::Vector2 centre = rect.LocalToScreen(rect.LaidOutRect().Center());
    std::vector<Engine::Entity*> hits = Engine::PointerRouter::HitTest(centre);
    if (hits.empty()) return std::nullopt;
    if (!hits.front()->GetTransform().IsChildOf(rect.GetTransform())) return std::nullopt;
    return centre;
}

std::vector<Choice> ScreenReader::Buttons(const Engine::Entity& root) {
    std::vector<Choice> choices;
    for (Engine::Button* button : root.FindAllBelow<Engine::Button>()) {
        if (!button->IsInteractive()) continue;
        const Engine::UiRect* rect = Engine::UiRect::Of(button->GetEntity());
        if (!rect) continue;
        if (auto at = TapPoint(*rect))
            choices.push_back({EGesture::Tap, *at, *at, *at, std::nullopt, button->GetEntity().Name()});
    }
    return choices;
}

std::optional<Engine::Rect> ScreenReader::PlacementArea() {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return std::nullopt;
    for (size_t i = 0; Engine::Scene* scene = Engine::Scenes::At(i); ++i) {
        for (Engine::Entity* root : scene->Roots()) {
            for (Gameplay::Buildings::SpawnBox* box : root->FindAllBelow<Gameplay::Buildings::SpawnBox>()) {
                if (!box->GetEntity().IsActiveInTree() || box->GetEntity().IsDestroying()) continue;
                const Engine::BoxCollider* collider = box->Collider();
                if (!collider) continue;
                Engine::BoundingBox bounds = collider->Bounds();
                Engine::Vector3 low = camera->WorldToScreenPoint({bounds.min.x, bounds.min.y, 0});
                Engine::Vector3 high = camera->WorldToScreenPoint({bounds.max.x, bounds.max.y, 0});
                float x = std::min(low.x, high.x), y = std::min(low.y, high.y);
                return Engine::Rect{x, y, std::abs(high.x - low.x), std::abs(high.y - low.y)};
            }
        }
    }
    return std::nullopt;
}

std::optional<Choice> ScreenReader::PlacementDrag(Engine::Vector2 cardPoint, Engine::Rect area) {
    const Engine::Camera* camera = Engine::Camera::Main();
    const GeneralParameters* general = GeneralParameters::Instance();
    if (!camera || !general || !(general->DraggedSensitivity() > 0)) return std::nullopt;
    float thresholdPixels = Engine::PointerRouter::DragThreshold() * Engine::Renderer::ScreenSize().y / 1920.f;
    Engine::Vector2 via = cardPoint + Engine::Vector2{0, 2 * thresholdPixels};
    // The units appear at the finger raised by the authored height, then move by the finger's movement times the
    // sensitivity: release where that movement brings them to the target. The camera is orthographic, so screen
    // and world movements are proportional.
    Engine::Vector3 origin = camera->WorldToScreenPoint({0, 0, 0});
    Engine::Vector3 raised = camera->WorldToScreenPoint({0, general->DraggedUnitYOffset(), 0});
    Engine::Vector2 unitsAtStart = via + Engine::Vector2{raised.x - origin.x, raised.y - origin.y};
    Engine::Vector2 to = via + (area.Center() - unitsAtStart) * (1 / general->DraggedSensitivity());
    Engine::Vector2 screen = Engine::Renderer::ScreenSize();
    to = {std::clamp(to.x, 0.f, screen.x - 1), std::clamp(to.y, 0.f, screen.y - 1)};
    return Choice{EGesture::Drag, cardPoint, via, to, std::nullopt, {}};
}

Screen ScreenReader::Read() {
    const UI::UIController* ui = Global::UIController();
    if (!ui) return {};
    // The windows of a match first: the lobby stays open under them.
    if (ui->GetScreen<UI::RoundEndScreen>()) return {EWindow::RoundEnd, {}};
    if (auto* screen = ui->GetScreen<Gameplay::Cards::CardsScreen>())
        return {EWindow::Cards, Buttons(screen->GetEntity())};
    if (auto* screen = ui->GetScreen<UI::BuildingSelectionScreen>())
        return {EWindow::BuildingChoice, Buttons(screen->GetEntity())};
    if (auto* screen = ui->GetScreen<UI::LobbyScreen>()) return {EWindow::Lobby, Buttons(screen->GetEntity())};
    return {};
}

}  // namespace Tarvolin::Autoplay
