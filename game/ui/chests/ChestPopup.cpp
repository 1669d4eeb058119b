/*
 * Fills a window with one held chest's name, icon and expected rewards, then keeps its remaining
 * time and start button current. OnFirstFrame copies the parameters, wires the buttons and finds
 * the chest by its instance ID; without the chest or its config it logs, hides and goes no
 * further. Otherwise it writes the fixed texts once and starts Refresh, which looks the chest up
 * anew on each pass. The start button runs the caller's callback and hides the window; starting
 * the timer is left to that callback.
 */
#include "game/ui/chests/ChestPopup.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Routines.h"
#include "engine/routines/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Global.h"
#include "game/core/IntegerFormatter.h"
#include "game/progress/ChestConfig.h"
#include "game/progress/PlayerProgress.h"
#include "game/ui/chests/ChestButton.h"

namespace Tarvolin::Meta::Chests {
namespace {
constexpr const char* chestPopupLogSource = "ChestPopup";

/// The largest multiple of 5 an int holds: a bound rounded up to a multiple of 5 past it would not fit.
constexpr double largestRoundedAmount = 2147483645.0;

// An amount of 30 gives 7.5 and 37.5, which round outward to 5 and 40; an amount of 3 gives 0 and
// 5. The products are doubles, so a large amount passes the int range without overflow before the
// clamp cuts it: 2000000000 becomes 2500000000, then 2147483645. A negative amount gives 0 at both
// ends.
std::string RoundedRange(int amount) {
    double low = std::clamp(amount * 0.25, 0.0, largestRoundedAmount);
    double high = std::clamp(amount * 1.25, 0.0, largestRoundedAmount);
    int from = static_cast<int>(std::floor(low / 5) * 5);
    int to = static_cast<int>(std::ceil(high / 5) * 5);
    return IntegerFormatter::FormatToShort(from) + "-" + IntegerFormatter::FormatToShort(to);
}

// Later rewards of the same type do not count: Currency 40 followed by Currency 100 gives "10-50".
std::string FixedRange(const std::vector<Rewards::Reward>& rewards, Rewards::ERewardType type) {
    auto first = std::ranges::find(rewards, type, &Rewards::Reward::Type);
    return first == rewards.end() ? "0" : RoundedRange(first->Amount());
}

// Bounds stored in reverse still read low to high: Min 80 and Max 50 give "50-80". The numbers are
// printed in full, not in the short form that RoundedRange uses.
std::string RuleRange(const std::vector<Rewards::RandomReward>& rules, Rewards::ERewardType type) {
    auto first = std::ranges::find(rules, type, &Rewards::RandomReward::RewardType);
    if (first == rules.end()) return "0";
    const IntRange& range = first->RewardRange();
    return fmt::format("{}-{}", std::min(range.Min, range.Max), std::max(range.Min, range.Max));
}

// Null while there is no PlayerProgress, so each caller checks the result.
ChestsManager* ChestPopupChests() {
    Progress::PlayerProgress* progress = Global::PlayerProgress();
    return progress ? &progress->ChestsData() : nullptr;
}
}  // namespace

void ChestPopup::Reflect(Engine::Fields& fields) {
    fields.Field("chestText", chestText);
    fields.Field("chestImage", chestImage);
    fields.Field("startUnlockButton", startUnlockButton);
    fields.Field("unlockTimeText", unlockTimeText);
    fields.Field("anotherChestIsOpeningWarning", anotherChestIsOpeningWarning);
    fields.Field("currencyText", currencyText);
    fields.Field("cardsText", cardsText);
    fields.Field("closeButton", closeButton);
}

ChestPopup::ExpectedRewards ChestPopup::GetExpectedRewards(const ChestConfig& config) {
    using Rewards::ERewardType;
    if (config.IsPredefinedRewards())
        return {FixedRange(config.PredefinedRewards(), ERewardType::Currency),
                FixedRange(config.PredefinedRewards(), ERewardType::Card)};
    return {RuleRange(config.RandomRewards(), ERewardType::Currency),
            RuleRange(config.RandomRewards(), ERewardType::Card)};
}

void ChestPopup::OnFirstFrame() {
    if (const Parameters* given = GetParameters<Parameters>()) parameters = *given;
    if (startUnlockButton) subscriptions.push_back(startUnlockButton->Clicked.Add([this] { StartOpenChest(); }));
    if (closeButton) subscriptions.push_back(closeButton->Clicked.Add([this] { Hide(); }));
    ChestsManager* chests = ChestPopupChests();
    const ChestsManager::ChestState* state = chests ? chests->FindChest(parameters.ChestState) : nullptr;
    const ChestConfig* config = state ? ChestID(state->ID).Item() : nullptr;
    if (!config) {
        Engine::Log::Error(chestPopupLogSource, state ? fmt::format("chest {} is not in ChestsBank", state->ID)
                                                      : std::string("the chest shown is no longer held"));
        Hide();
        return;
    }
    if (chestText) chestText->SetText(config->ChestName().ToString());
    if (chestImage) chestImage->SetSprite(config->Icon().Get());
    SetExpectedRewards(*config);
    Engine::StartRoutine(*this, Refresh());
}

void ChestPopup::SetExpectedRewards(const ChestConfig& config) {
    ExpectedRewards expected = GetExpectedRewards(config);
    if (currencyText) currencyText->SetText(expected.currency);
    if (cardsText) cardsText->SetText(expected.cards);
}

Engine::Routine ChestPopup::Refresh() {
    for (;;) {
        ChestsManager* chests = ChestPopupChests();
        // Looked up again after each wait, so no pointer into the chest data is kept across
        // co_await. If the chest is gone, the time text keeps its last value.
        const ChestsManager::ChestState* state = chests ? chests->FindChest(parameters.ChestState) : nullptr;
        if (unlockTimeText && state) unlockTimeText->SetText(ChestButton::TimeLeftText(state->TimeLeft, true));
        // Missing chest data counts as a chest being opened, which turns the start button off.
        bool anotherOpening = !chests || chests->IsAnyChestUnlocking();
        if (startUnlockButton) startUnlockButton->SetInteractable(!anotherOpening);
        if (anotherChestIsOpeningWarning) anotherChestIsOpeningWarning->Activate(anotherOpening);
        co_await Engine::WaitRealSeconds(RefreshInterval);
    }
}

void ChestPopup::StartOpenChest() {
    ChestsManager* chests = ChestPopupChests();
    // The button's look can be up to RefreshInterval old, so the click asks again whether a chest
    // is unlocking.
    if (started || IsHidden() || !chests || chests->IsAnyChestUnlocking()) return;
    // Set before the callback runs, so a call that comes back here from inside it does nothing.
    started = true;
    if (parameters.OnStartOpeningChest) parameters.OnStartOpeningChest();
    Hide();
}

}  // namespace Tarvolin::Meta::Chests
