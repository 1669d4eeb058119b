/*
 * Presents an arena's completion rewards one by one and pays them out once when claimed.
 * Initialize stores the arena number and the callback, then starts ShowRewards, which fills
 * `displays`; Claim later reads that list to launch the currency flights. The list is for show
 * only: the payout goes through ArenasManager, which is given just the arena number. Initialize
 * has to run before Claim, since Claim works on the stored arena.
 */
#include "game/ui/lobby/ArenaCompletedPopup.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Routines.h"
#include "engine/routines/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "game/match/LevelConfig.h"
#include "game/match/LevelsParameters.h"
#include "game/progress/PlayerProgress.h"
#include "game/ui/UIExtensions.h"
#include "game/ui/cards/CardUnlockWatch.h"
#include "game/ui/common/CurrencyAnimator.h"
#include "game/ui/common/RewardUIContainer.h"
#include "game/ui/lobby/TabsPanel.h"

namespace Tarvolin::UI {

namespace {

constexpr const char* arenaPopupLogSource = "ArenaCompletedPopup";

/// The completion rewards of arena `level`; empty, logged, when it has no level.
std::vector<Rewards::Reward> CompletionRewardsOf(int level) {
    const Levels::LevelsParameters* levels = Levels::LevelsParameters::Instance();
    if (!levels || levels->Levels().empty() || level < 0) {
        Engine::Log::Error(arenaPopupLogSource, fmt::format("arena {} has no level to take its rewards from", level));
        return {};
    }
    // Arenas past the end of the list start over: with 10 levels, arena 12 uses entry 2. The empty
    // check above also keeps this modulo from dividing by zero.
    const Levels::LevelConfig* config = levels->Levels()[level % levels->Levels().size()].Item();
    if (!config) {
        Engine::Log::Error(arenaPopupLogSource, fmt::format("arena {}'s level is not in LevelsBank", level));
        return {};
    }
    return config->ArenaCompletionRewards();
}

}  // namespace

void ArenaCompletedPopup::Reflect(Engine::Fields& fields) {
    fields.Field("rewardsRoot", rewardsRoot);
    fields.Field("claimButton", claimButton);
}

void ArenaCompletedPopup::Initialize(int level, std::function<void()> onClaimed) {
    arenaLevel = level;
    onClaim = std::move(onClaimed);
    // Put away before the routine starts; ShowRewards brings it in last, once `displays` has been
    // filled.
    if (claimButton) claimButton->GetEntity().Activate(false);
    Engine::StartRoutine(*this, ShowRewards());
}

Engine::Routine ArenaCompletedPopup::ShowRewards() {
    for (const Rewards::Reward& reward : CompletionRewardsOf(arenaLevel)) {
        // With three rewards they appear after about 0.25, 0.5 and 0.75 seconds, and the button
        // starts to scale in at about 1.25.
        co_await Engine::WaitRealSeconds(RewardInterval);
        // Checked after the wait, because the root may have gone meanwhile. Leaving the loop still
        // brings in the claim button, which matters as the popup does not close on back.
        if (!rewardsRoot) break;
        Rewards::RewardUIContainer* display =
            Rewards::RewardUIContainer::Spawn(reward, rewardsRoot->GetTransform(), arenaPopupLogSource);
        // A reward that cannot be displayed is still paid, as the claim does not read `displays`.
        if (!display) continue;
        displays.emplace_back(display);
        UIExtensions::ScaleAppear(display->GetTransform(), ScaleSeconds);
    }
    co_await Engine::WaitRealSeconds(ClaimButtonDelay);
    if (claimButton) UIExtensions::ScaleAppear(claimButton->GetTransform(), ScaleSeconds);
}

void ArenaCompletedPopup::Claim() {
    // Set before any other work, so a second press while the popup is hiding does nothing.
    if (claimed) return;
    claimed = true;
    Meta::Arenas::ArenasManager& arenas = Progress::PlayerProgress::Instance().ArenasData();
    if (!arenas.CanClaimReward(arenaLevel)) {
        Engine::Log::Warning(arenaPopupLogSource, fmt::format("arena {}'s rewards can no longer be claimed", arenaLevel));
        Hide();
        return;
    }
    // The flights start first so the balances wait for their icons instead of counting as the rewards arrive.
    for (const Engine::Ref<Rewards::RewardUIContainer>& display : displays) {
        if (!display) continue;
        if (display->GetReward().Type() == Rewards::ERewardType::PlayerXP)
            Engine::Log::Info(arenaPopupLogSource, "Not implemented yet: Player XP reward animation");
        if (const Engine::UiRect* from = Engine::UiRect::Of(display->GetEntity()))
            CurrencyAnimator::ShowCurrencyArrival(display->GetReward(), *from);
    }
    // Has to exist before the claim: it is what ShowNewCards measures the newly gained cards
    // against.
    Meta::Cards::CardUnlockWatch cardsBefore;
    if (arenas.ClaimCompletionRewards(arenaLevel)) {
        Meta::UI::Tabs::TabsPanel::NewLevelComplete = true;
        if (onClaim) onClaim();
        cardsBefore.ShowNewCards();
    }
    Hide();
}

}  // namespace Tarvolin::UI
