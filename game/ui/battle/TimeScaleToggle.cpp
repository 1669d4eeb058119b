/*
 * Ties a toggle to the game's time scale and to the fight's start and end. The toggle's
 * ValueChanged leads to ChangeState, while the two fight events lead to OnGameModeChange, which
 * shows or hides the control. Ending a fight goes through the toggle itself, so the speed is reset
 * by the same path as a player's tap.
 */
#include "game/ui/battle/TimeScaleToggle.h"

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/core/EventBus.h"
#include "game/flow/TimeController.h"

namespace Tarvolin::UI {

void TimeScaleToggle::Reflect(Engine::Fields& fields) { fields.Field("timeScale", timeScale, {0.1f, 10}); }

void TimeScaleToggle::AddRequiredComponents(Engine::Entity& entity) {
    entity.FindOrAdd<Engine::Toggle>();
    entity.FindOrAdd<Engine::UiGroup>();
}

void TimeScaleToggle::OnCreated() {
    toggle = Find<Engine::Toggle>();
    canvasGroup = Find<Engine::UiGroup>();
    if (toggle) {
        // Set without notifying, so preparing the control does not touch the time scale.
        toggle->SetIsOnWithoutNotify(false);
        toggle->SetInteractable(false);
        valueChangedSubscription = toggle->ValueChanged.Add([this](bool isOn) { ChangeState(isOn); });
    }
    if (canvasGroup) {
        canvasGroup->SetOpacity(0);
        canvasGroup->SetBlocksPointer(false);
    }
    gameStartedSubscription = EventBus::GameStarted.Add([this] { OnGameModeChange(true); });
    gameFinishedSubscription = EventBus::GameFinished.Add([this] { OnGameModeChange(false); });
}

void TimeScaleToggle::ChangeState(bool isOn) { System::TimeController::ChangeTimeScale(isOn ? timeScale : 1); }

void TimeScaleToggle::OnGameModeChange(bool combatMode) {
    if (canvasGroup) {
        // Real time: the switch itself changes the time scale, which must not change how fast it fades.
        Engine::UiTweens::Fade(*canvasGroup, combatMode ? 1.f : 0.f, FadeSeconds).SetUnscaled(true);
        // Pointer blocking switches at once, without waiting for the fade to finish.
        canvasGroup->SetBlocksPointer(combatMode);
    }
    if (!toggle) return;
    toggle->SetInteractable(combatMode);
    // SetIsOn, unlike the silent setter used in OnCreated, raises ValueChanged, and that puts the
    // time scale back to 1.
    if (!combatMode && toggle->IsOn()) toggle->SetIsOn(false);
}

}  // namespace Tarvolin::UI
