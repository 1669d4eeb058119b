/*
 * Fills one arena card from its level config and the player's arena progress, then opens the
 * completion popup if rewards are waiting. Initialize does the filling and records the arena
 * number, which the unlock handler added in OnFirstFrame compares against. A card turns completed
 * either at once, when its rewards were claimed earlier, or through the callback handed to the
 * popup.
 */
#include "game/ui/lobby/ArenaUIContainer.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"
#include "game/match/LevelConfig.h"
#include "game/progress/PlayerProgress.h"
#include "game/ui/UIController.h"
#include "game/ui/lobby/ArenaCompletedPopup.h"

namespace Tarvolin::UI {

namespace {

void SetArenaText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

/// "min-max" of the first win rule of `type`, "0" when the arena has none.
std::string WinRewardRange(const Levels::LevelConfig& config, Rewards::ERewardType type) {
    // The projection compares each rule's RewardType() with `type`. A rule giving 10 to 25 reads
    // "10-25", and equal bounds still read as a range, such as "5-5".
    auto rule = std::ranges::find(config.WinRewards(), type, &Rewards::RandomReward::RewardType);
    if (rule == config.WinRewards().end()) return "0";
    return fmt::format("{}-{}", rule->RewardRange().Min, rule->RewardRange().Max);
}

}  // namespace

void ArenaUIContainer::Reflect(Engine::Fields& fields) {
    fields.Field("background", background);
    fields.Field("arenaText", arenaText);
    fields.Field("arenaTextID", arenaTextID);
    fields.Field("lockedState", lockedState);
    fields.Field("levelCompleteMark", levelCompleteMark);
    fields.Field("winPointsText", winPointsText);
    fields.Field("defeatPointsText", defeatPointsText);
    fields.Field("progressText", progressText);
    fields.Field("progressSlider", progressSlider);
    fields.Field("rewardsRoot", rewardsRoot);
    fields.Field("currencyRewardText", currencyRewardText);
    fields.Field("cardsRewardText", cardsRewardText);
}

void ArenaUIContainer::Initialize(int level, const Levels::LevelConfig& config) {
    arenaLevel = level;
    Meta::Arenas::ArenasManager& arenas = Progress::PlayerProgress::Instance().ArenasData();
    if (background) background->SetColor(config.LabelColor());
    // Arenas count from 0 in code but from 1 on the card, so level 0 is shown as 1.
    if (arenaText) arenaText->SetFormat(arenaTextID.ID(), {std::to_string(level + 1)});
    SetArenaText(winPointsText, fmt::format("+{}", config.WinPoints()));
    SetArenaText(defeatPointsText, fmt::format("-{}", config.DefeatPoints()));
    int points = arenas.GetArenaPoints(level);
    SetArenaText(progressText, fmt::format("{}/{}", points, config.PointsToComplete()));
    if (progressSlider) {
        // The value set next is a fraction, so the range is fixed here whatever was authored on
        // the slider.
        progressSlider->SetRange(0, 1);
        progressSlider->SetValue(arenas.GetPointsFraction(level));
    }
    SetArenaText(currencyRewardText, WinRewardRange(config, Rewards::ERewardType::Currency));
    SetArenaText(cardsRewardText, WinRewardRange(config, Rewards::ERewardType::Card));

    // UnlockAllArenas lifts only the lock shown here; the claim check below still asks the
    // manager.
    bool unlocked = Global::GeneralParameters().UnlockAllArenas() || arenas.IsArenaUnlocked(level);
    if (lockedState) lockedState->Activate(!unlocked);

    if (arenas.IsArenaRewardsClaimed(level)) SetAsCompleted();
    else if (levelCompleteMark) levelCompleteMark->Activate(false);
    // The card is complete by this point, so the early returns from here on skip nothing but the
    // popup.
    if (!arenas.CanClaimReward(level)) return;
    UIController* ui = Global::UIController();
    ArenaCompletedPopup* popup = ui ? ui->ShowPopup<ArenaCompletedPopup>() : nullptr;
    if (!popup) {
        // Logged by the framework; the rewards stay claimable at the next visit.
        return;
    }
    // The popup may outlive the card, so the callback holds a Ref and tests it instead of
    // capturing `this`.
    Engine::Ref<ArenaUIContainer> self = this;
    popup->Initialize(level, [self] {
        if (self) self->SetAsCompleted();
    });
}

void ArenaUIContainer::SetAsCompleted() {
    if (rewardsRoot) rewardsRoot->Activate(false);
    if (levelCompleteMark) levelCompleteMark->Activate(true);
}

void ArenaUIContainer::OnFirstFrame() {
    if (!Progress::PlayerProgress::HasInstance()) return;
    // The event reports whichever arena was unlocked, so the card for arena 2 ignores an unlock of
    // arena 3. This lifts the lock set by Initialize without filling the card again.
    unlockSubscription = Progress::PlayerProgress::Instance().ArenasData().OnArenaUnlock.Add([this](int level) {
        if (level == arenaLevel && lockedState) lockedState->Activate(false);
    });
}

}  // namespace Tarvolin::UI
