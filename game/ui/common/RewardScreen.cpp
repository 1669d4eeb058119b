/*
 * Runs the reward presentation as one coroutine over a snapshot of the queue. OnFirstFrame empties
 * the rewards area, hooks up the tap and hide events and starts PresentQueue, which spawns a
 * batch's displays, waits for a tap, receives the batch and waits for the displays to go. The tap
 * handler and the routine meet only in the tapped flag. Indicators lifted along the way are
 * recorded in parentsChangers, and SetDefaultParents returns them.
 */
#include "game/ui/common/RewardScreen.h"

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Routines.h"
#include "engine/routines/Wait.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/core/IntegerFormatter.h"
#include "game/progress/PlayerProgress.h"
#include "game/ui/UIExtensions.h"
#include "game/ui/common/CurrencyAnimator.h"
#include "game/ui/common/CurrencyIndicator.h"
#include "game/ui/common/ParentChanger.h"
#include "game/ui/common/RewardUIContainer.h"

namespace Tarvolin::UI {

namespace {

constexpr const char* rewardScreenLogSource = "RewardScreen";

}  // namespace

void RewardScreen::Reflect(Engine::Fields& fields) {
    fields.Field("backgroundButton", backgroundButton);
    fields.Field("chest", chest);
    fields.Field("rewardsRoot", rewardsRoot);
    fields.Field("tapToContinueText", tapToContinueText);
}

void RewardScreen::OnFirstFrame() {
    // PresentQueue waits for this area to have no children at all, so an authored child left here
    // would keep the first batch from ending.
    if (rewardsRoot) rewardsRoot->GetEntity().DestroyAllChildren();
    // The balances go home however the screen ends, or they would be destroyed with it.
    hideSubscription = OnHide.Add([this] { SetDefaultParents(); });
    if (backgroundButton) tapSubscription = backgroundButton->Clicked.Add([this] { tapped = true; });
    // The routine walks its own copy, since ReceiveOldestRewards shortens the live queue during
    // the loop. Rewards queued after this point are not in it.
    std::vector<Rewards::RewardsManager::RewardsToReceive> snapshot;
    if (Progress::PlayerProgress::HasInstance())
        snapshot = Progress::PlayerProgress::Instance().RewardsData().GetRewardsToReceive();
    Engine::StartRoutine(*this, PresentQueue(std::move(snapshot)));
}

// The snapshot is taken by value so that it lives in the coroutine across each wait; a reference
// to the caller's vector would dangle once OnFirstFrame returned.
Engine::Routine RewardScreen::PresentQueue(std::vector<Rewards::RewardsManager::RewardsToReceive> snapshot) {
    if (!rewardsRoot || !backgroundButton) {
        // Without them nothing can be shown or taken; the batches wait for a screen that works.
        Engine::Log::Error(rewardScreenLogSource, "the window has no rewardsRoot or backgroundButton: the rewards "
                                                  "wait in the queue");
        // With nothing to loop over, control still reaches Hide, so a screen that cannot be tapped
        // does not stay open.
        snapshot.clear();
    }
    for (const Rewards::RewardsManager::RewardsToReceive& batch : snapshot) {
        if (chest) chest->Activate(true);
        if (tapToContinueText) tapToContinueText->GetEntity().Activate(false);
        // The displays are built under an inactive root and stay unseen until RewardDelay has
        // passed.
        rewardsRoot->GetEntity().Activate(false);
        std::vector<Engine::Ref<Rewards::RewardUIContainer>> displays;
        for (const Rewards::Reward& reward : batch.Rewards())
            if (Rewards::RewardUIContainer* display = ShowReward(reward)) displays.emplace_back(display);

        co_await Engine::WaitRealSeconds(RewardDelay);
        rewardsRoot->GetEntity().Activate(true);
        co_await Engine::WaitRealSeconds(ShowPause);
        if (tapToContinueText)
            UIExtensions::ScaleAppear(tapToContinueText->GetTransform(), ScaleSeconds);
        // Cleared only now, so a tap made during the pauses does not accept the batch early.
        tapped = false;
        co_await Engine::Until([this] { return tapped; });

        // The call names no batch, so the loop relies on the snapshot and the live queue having
        // the same order. On failure it stops before any currency flies.
        if (!Progress::PlayerProgress::HasInstance() || !Progress::PlayerProgress::Instance().ReceiveOldestRewards()) {
            Engine::Log::Error(rewardScreenLogSource, "the reward queue was emptied while it was shown");
            break;
        }
        for (const Engine::Ref<Rewards::RewardUIContainer>& display : displays) {
            // A display may have been destroyed during the waits; its Ref is then null.
            if (!display) continue;
            if (const Engine::UiRect* from = Engine::UiRect::Of(display->GetEntity()))
                CurrencyAnimator::ShowCurrencyArrival(display->GetReward(), *from);
            UIExtensions::ScaleDisappear(display->GetTransform(), ScaleSeconds);
            // Destroyed by time, not by the tween's end, so the wait below always ends.
            Engine::Destroy(&display->GetEntity(), ScaleSeconds);
        }
        // Holds the next batch back until this one's displays are destroyed, about ScaleSeconds
        // after the tap, so that two batches do not share the area.
        co_await Engine::Until([this] { return !rewardsRoot || rewardsRoot->GetTransform().ChildCount() == 0; });
        if (chest) chest->Activate(false);
    }
    SetDefaultParents();
    Hide();
}

Rewards::RewardUIContainer* RewardScreen::ShowReward(const Rewards::Reward& reward) {
    Rewards::RewardUIContainer* display =
        Rewards::RewardUIContainer::Spawn(reward, rewardsRoot->GetTransform(), rewardScreenLogSource);
    // Only currency amounts count up; other types keep the amount that SetReward has already
    // written.
    if (!display || reward.Type() != Rewards::ERewardType::Currency) return display;
    LiftIndicator(reward);
    if (Engine::Text* amount = display->AmountText()) {
        amount->SetText("0");
        // The counter can outlive the text it writes to, so the callback holds a Ref and checks it
        // on each step.
        Engine::Ref<Engine::Text> text = amount;
        // The delay equals PresentQueue's wait, so counting starts about when the area appears and
        // ends near 0.9 + 0.5 = 1.4 seconds, as ShowPause runs out.
        Engine::Tween::Counter(*amount, 0, reward.Amount(), CurrencyDuration,
                               [text](int value) {
                                   if (text) text->SetText(IntegerFormatter::FormatToShort(value));
                               })
            .SetEase(Engine::EEase::Linear)
            .SetDelay(RewardDelay)
            .SetUnscaled(true);
    }
    return display;
}

void RewardScreen::LiftIndicator(const Rewards::Reward& reward) {
    CurrencyIndicator* indicator = CurrencyIndicator::FindFirst(reward.Currency());
    // An indicator that already carries a ParentChanger is left alone, so a second reward of the
    // same currency adds no second changer.
    if (!indicator || indicator->GetEntity().Find<Utilities::ParentChanger>()) return;
    auto& changer = indicator->GetEntity().Add<Utilities::ParentChanger>();
    changer.SetNewParent(GetTransform());
    parentsChangers.emplace_back(&changer);
}

void RewardScreen::SetDefaultParents() {
    for (const Engine::Ref<Utilities::ParentChanger>& changer : parentsChangers)
        if (changer) changer->SetDefaultParent();
    // Emptied so that a repeated call, from the routine's end and from OnHide, finds nothing left
    // to move.
    parentsChangers.clear();
}

}  // namespace Tarvolin::UI
