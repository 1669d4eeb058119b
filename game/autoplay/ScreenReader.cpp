#include "game/autoplay/ScreenReader.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Scenes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiRect.h"
#include "game/combat/SpawnBox.h"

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

Screen ScreenReader::Read() { return {}; }

}  // namespace Tarvolin::Autoplay
