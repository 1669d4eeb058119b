/*
 * Keeps a bar over a unit on screen and eases its fill towards the unit's health. Initialize has
 * to run before the first OnAfterFrame, because a bar without a target or canvas destroys its own
 * entity there.
 */
#include "game/combat/HealthBar.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/combat/DamageableBase.h"
#include "game/core/Global.h"
#include "game/ui/UIController.h"

void HealthBar::Reflect(Engine::Fields& fields) {
    fields.Field("offset", offset);
    fields.Field("updateSpeed", updateSpeed, {0, 1000});
    fields.Field("fillImage", fillImage);
    fields.Field("playerColor", playerColor);
    fields.Field("enemyColor", enemyColor);
}

void HealthBar::Initialize(const Tarvolin::Gameplay::DamageableBase& target) {
    // The camera is looked up only here, so a later change of main camera does not reach an
    // existing bar.
    camera = Engine::Camera::Main();
    Tarvolin::UI::UIController* controller = Tarvolin::Global::UIController();
    canvas = controller ? controller->MainCanvas() : nullptr;
    targetUnit = &target;
    if (Engine::Image* fill = fillImage.Get())
        fill->SetColor(target.Team() == Tarvolin::Gameplay::EUnitTeam::Player ? playerColor : enemyColor);
    Place();
}

void HealthBar::OnAfterFrame() {
    const Tarvolin::Gameplay::DamageableBase* target = targetUnit.Get();
    if (!target || !canvas) {
        Engine::Destroy(&GetEntity());
        return;
    }
    Place();
    if (Engine::Image* fill = fillImage.Get()) {
        // Covers a share of the remaining gap: at 0.02 s and speed 5 the step is 0.1, so a fill of
        // 1 heading for 0.5 becomes 0.95. The cap at 1 stops a long frame from overshooting.
        float step = std::clamp(Engine::Time::DeltaTime() * updateSpeed, 0.f, 1.f);
        fill->SetFillAmount(fill->FillAmount() + (target->HealthFraction() - fill->FillAmount()) * step);
    }
}

void HealthBar::Place() {
    const Tarvolin::Gameplay::DamageableBase* target = targetUnit.Get();
    Engine::Camera* view = camera.Get();
    // Every frame for every bar: the rect is looked up the quick way (it is nearly always second on its entity).
    auto* rect = Engine::UiRect::Of(GetEntity());
    // With any of these missing, the bar stays where it was.
    if (!target || !view || !rect) return;
    Engine::Vector3 screen = view->WorldToScreenPoint(target->GetTransform().Position() + offset);
    rect->SetWorldPosition({screen.x, screen.y, 0});
}
