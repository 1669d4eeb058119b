/*
 * Turns the health of the two teams' units into a bar that eases toward the player's share.
 * MeasureLoop samples MeasurePlayerShare at intervals and stores the result in progress, which
 * OnFrame approaches a little each frame through SetFill. SetFill writes fill and moves both
 * graphics together, so they cannot disagree. Measuring starts on the first frame whether or not
 * the bar is visible, and GameStarted only fades it in.
 */
#include "game/ui/battle/PowerBalanceBar.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/routines/Routines.h"
#include "engine/routines/Wait.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"
#include "game/combat/DamageableBase.h"
#include "game/combat/Unit.h"
#include "game/core/EventBus.h"
#include "game/core/ObjectsManager.h"

namespace GameAssets::Scripts::UI {

using Tarvolin::Gameplay::DamageableBase;
using Tarvolin::Gameplay::EUnitTeam;

std::optional<float> PowerBalanceBar::MeasurePlayerShare() {
    float player = 0;
    float enemy = 0;
    for (const Engine::Ref<DamageableBase>& entry : Tarvolin::ObjectsManager<DamageableBase>::GetList()) {
        // The list holds every kind of DamageableBase, so entries that are not a Unit, or are
        // empty, are skipped.
        const auto* unit = dynamic_cast<const Tarvolin::Gameplay::Units::Unit*>(entry.Get());
        if (!unit) continue;
        // A killing hit leaves health below 0 until the unit goes at the end of the frame: it counts as none, not
        // as strength taken from its side.
        float health = std::max(0.f, unit->CurrentHealth());
        (unit->Team() == EUnitTeam::Player ? player : enemy) += health;
    }
    // With no health on either side the division would be 0 / 0, so there is no share to report.
    // Otherwise 300 player health against 100 enemy health gives 300 / 400 = 0.75.
    if (player + enemy <= 0) return std::nullopt;
    return player / (player + enemy);
}

void PowerBalanceBar::Reflect(Engine::Fields& fields) {
    fields.Field("playerFill", playerFill);
    fields.Field("pointer", pointer);
    fields.Field("updateInterval", updateInterval, {0.02f, 10});
    fields.Field("updateSpeed", updateSpeed, {0, 100});
}

void PowerBalanceBar::AddRequiredComponents(Engine::Entity& entity) { entity.FindOrAdd<Engine::UiGroup>(); }

void PowerBalanceBar::OnCreated() {
    canvasGroup = Find<Engine::UiGroup>();
    if (canvasGroup) canvasGroup->SetOpacity(0);
}

// barSize has to be read before SetFill, which multiplies by it to place the pointer. It is read
// only here, so a later change of the parent's width does not reach the pointer.
void PowerBalanceBar::OnFirstFrame() {
    Engine::UiRect* area = pointer ? pointer->ParentRect() : nullptr;
    barSize = area ? area->Width() : 0;
    progress = 0.5f;
    SetFill(0.5f);
    Engine::StartRoutine(*this, MeasureLoop());
    gameStartedSubscription = Tarvolin::EventBus::GameStarted.Add([this] { Show(); });
}

// When there is nothing to measure, progress keeps its last value and the loop goes on waiting.
Engine::Routine PowerBalanceBar::MeasureLoop() {
    while (true) {
        if (std::optional<float> share = MeasurePlayerShare()) progress = *share;
        co_await Engine::WaitSeconds(updateInterval);
    }
}

void PowerBalanceBar::OnFrame() {
    // The cap at 1 stops a long frame from overshooting the goal. With updateSpeed 5 and a 0.02 s
    // frame the step is 0.1, so a fill of 0.5 heading for 1 moves to 0.55.
    float step = std::clamp(Engine::Time::DeltaTime() * updateSpeed, 0.f, 1.f);
    SetFill(std::clamp(fill + (progress - fill) * step, 0.f, 1.f));
}

void PowerBalanceBar::SetFill(float value) {
    fill = value;
    if (playerFill) playerFill->SetFillAmount(value);
    // Only x changes, and the authored y stays. On a bar 200 wide a share of 0.75 puts the pointer
    // at x = 150.
    if (pointer) pointer->SetOffset({value * barSize, pointer->Offset().y});
}

void PowerBalanceBar::Show() {
    if (canvasGroup) Engine::UiTweens::Fade(*canvasGroup, 1, ShowSeconds);
}

}  // namespace GameAssets::Scripts::UI
