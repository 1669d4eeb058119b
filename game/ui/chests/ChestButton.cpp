/*
 * Shows one held chest and takes it from waiting through opening to claimed. Initialize stores the
 * chest's instance id, draws its face and starts a timer routine if the chest is opening; the
 * routine redraws the time until the chest is ready or gone. A tap leads to one of two popups,
 * whose callbacks come back later to Initialize or Release. Since the chest can change or vanish
 * between these steps, routines and callbacks keep only the id and look the state up again.
 */
#include "game/ui/chests/ChestButton.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Routines.h"
#include "engine/routines/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Global.h"
#include "game/core/TimeFormat.h"
#include "game/progress/ChestConfig.h"
#include "game/progress/PlayerProgress.h"
#include "game/ui/UIController.h"
#include "game/ui/chests/ChestPopup.h"
#include "game/ui/chests/ChestRewardPopup.h"

namespace Tarvolin::Meta::Chests {
namespace {
// Null while no progress is loaded; callers treat that like a chest that is not held.
ChestsManager* ChestButtonChests() {
    Progress::PlayerProgress* progress = Global::PlayerProgress();
    return progress ? &progress->ChestsData() : nullptr;
}

void ShowEntity(const Engine::Ref<Engine::Entity>& entity, bool show) {
    if (entity) entity->Activate(show);
}
}  // namespace

void ChestButton::Reflect(Engine::Fields& fields) {
    fields.Field("activeState", activeState);
    fields.Field("emptyState", emptyState);
    fields.Field("chestImage", chestImage);
    fields.Field("openButton", openButton);
    fields.Field("beginButton", beginButton);
    fields.Field("timeText", timeText);
    fields.Field("slotButton", slotButton);
}

void ChestButton::OnCreated() {
    ShowHolding(false);
    if (slotButton) clickSubscription = slotButton->Clicked.Add([this] { OnClickUniversal(); });
}

const ChestsManager::ChestState* ChestButton::ReferencedChestState() const {
    ChestsManager* chests = ChestButtonChests();
    return chests && referencedChest ? chests->FindChest(*referencedChest) : nullptr;
}

void ChestButton::ShowHolding(bool holding) {
    ShowEntity(activeState, holding);
    ShowEntity(emptyState, !holding);
}

void ChestButton::Initialize(const ChestsManager::ChestState& state) {
    // Stops the timer of the previous chest first; without this, initialising a slot again would
    // leave two routines redrawing it.
    Engine::StopRoutine(timerRoutine);
    // Must be set before ShowFace, because UpdateTimeText finds the chest through this id and not
    // through `state`.
    referencedChest = state.InstanceID();
    const ChestConfig* config = ChestID(state.ID).Item();
    if (!config)
        Engine::Log::Error("ChestButton", fmt::format("chest {} is not in ChestsBank: its slot shows no picture", state.ID));
    if (chestImage) chestImage->SetSprite(config ? config->Icon().Get() : nullptr);
    ShowHolding(true);
    ShowFace(state);
    // Only an opening chest changes with time; a waiting or ready one is drawn once.
    if (state.IsOpening) timerRoutine = Engine::StartRoutine(*this, UpdateTimer());
}

void ChestButton::ShowFace(const ChestsManager::ChestState& state) {
    // An opening chest that is not ready yet makes both conditions false, so neither label shows
    // and only the time remains.
    bool waiting = !state.IsOpening && !state.CanBeOpened;
    ShowEntity(openButton, state.CanBeOpened);
    ShowEntity(beginButton, waiting);
    UpdateTimeText();
}

// The visible label decides the action, so a tap does what the slot shows. Both targets look the
// chest up again and return if it is gone.
void ChestButton::OnClickUniversal() {
    if (openButton && openButton->IsActiveInTree()) Open();
    else if (beginButton && beginButton->IsActiveInTree()) StartOpening();
}

void ChestButton::StartOpening() {
    Tarvolin::UI::UIController* ui = Global::UIController();
    const ChestsManager::ChestState* state = ReferencedChestState();
    if (!ui || !state) return;
    auto parameters = std::make_shared<ChestPopup::Parameters>();
    parameters->ChestState = state->InstanceID();
    Engine::Ref<ChestButton> self = this;
    // Captures the id by value, since the state pointer may no longer be valid when the popup
    // calls back.
    parameters->OnStartOpeningChest = [self, chest = state->InstanceID()] {
        ChestsManager* chests = ChestButtonChests();
        if (!chests) return;
        chests->StartChestOpening(chest);
        // The slot may be gone with the lobby while the popup was open; the chest opens all the same.
        if (!self) return;
        // Looks up the state as it is after the start; Initialize then shows the opening face and
        // starts the timer.
        if (const ChestsManager::ChestState* started = chests->FindChest(chest)) self->Initialize(*started);
    };
    (void)ui->ShowPopup<ChestPopup>(parameters);
}

void ChestButton::Open() {
    Tarvolin::UI::UIController* ui = Global::UIController();
    const ChestsManager::ChestState* state = ReferencedChestState();
    if (!ui || !state) return;
    ChestRewardPopup* popup = ui->ShowPopup<ChestRewardPopup>();
    if (!popup) return;
    Engine::Ref<ChestButton> self = this;
    popup->Initialize(state->InstanceID(), [self, chest = state->InstanceID()] {
        // A chest among the contents may have taken this slot during the claim.
        if (self && self->ReferencedChest() == chest) self->Release();
    });
}

void ChestButton::Release() {
    Engine::StopRoutine(timerRoutine);
    Forget();
}

void ChestButton::Forget() {
    referencedChest.reset();
    ShowHolding(false);
}

Engine::Routine ChestButton::UpdateTimer() {
    for (;;) {
        // Looked up on each pass, so no state pointer is kept across the wait.
        const ChestsManager::ChestState* state = ReferencedChestState();
        if (!state) {
            Forget();
            co_return;
        }
        // The chest stopped opening since the last pass, so the face is drawn once more, with the
        // open label if it is ready, and the routine ends. The switch shows at most about one
        // TimerInterval late.
        if (!state->IsOpening) {
            ShowFace(*state);
            co_return;
        }
        UpdateTimeText();
        co_await Engine::WaitRealSeconds(TimerInterval);
    }
}

void ChestButton::UpdateTimeText() {
    const ChestsManager::ChestState* state = ReferencedChestState();
    if (!timeText || !state) return;
    // A waiting chest shows how long it takes, roughly; a running timer shows two units so it visibly moves.
    bool waiting = !state->IsOpening && !state->CanBeOpened;
    timeText->SetText(TimeLeftText(state->TimeLeft, waiting));
}

std::string ChestButton::TimeLeftText(double timeLeft, bool largestUnitOnly) {
    // NaN compares false with 1, so it needs the isfinite check; zero, negative values and
    // fractions such as 0.9 give an empty text.
    if (!std::isfinite(timeLeft) || timeLeft < 1) return {};
    // Far beyond any authored opening time, and still inside what a count of seconds holds.
    constexpr double longest = 100.0 * 365 * 24 * 3600;
    // Rounds down, so 90.7 becomes 90 seconds. The cap of 3,153,600,000 seconds comes before the
    // cast because converting a double too large for int64_t is undefined; the cap itself would
    // not fit in 32 bits.
    auto seconds = std::chrono::seconds(static_cast<int64_t>(std::floor(std::min(timeLeft, longest))));
    return Utilities::TimeFormat::GetTimeText(seconds, largestUnitOnly);
}

}  // namespace Tarvolin::Meta::Chests
