/*
 * Runs one chest from its closed picture to the claimed rewards. Initialize looks the chest up and
 * starts the scale animation, whose callback swaps in the opened icon and calls FillRewards; that
 * rolls the contents, spawns the displays and turns the claim button on. GetRewards then starts
 * the currency flights, hands the same rolled list to ClaimChest and hides the window. `rolled`
 * and `claimed` keep these steps in order and let each happen once.
 */
#include "game/ui/chests/ChestRewardPopup.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"
#include "game/core/IntegerFormatter.h"
#include "game/progress/ChestConfig.h"
#include "game/progress/PlayerProgress.h"
#include "game/ui/UIExtensions.h"
#include "game/ui/common/CurrencyAnimator.h"
#include "game/ui/common/RewardUIContainer.h"

namespace Tarvolin::Meta::Chests {
namespace {
constexpr const char* chestRewardLogSource = "ChestRewardPopup";

ChestsManager* ChestRewardChests() {
    Progress::PlayerProgress* progress = Global::PlayerProgress();
    return progress ? &progress->ChestsData() : nullptr;
}
}  // namespace

void ChestRewardPopup::Reflect(Engine::Fields& fields) {
    fields.Field("chestImage", chestImage);
    fields.Field("rewardsRoot", rewardsRoot);
    fields.Field("currencyRewardText", currencyRewardText);
    fields.Field("currencyImage", currencyImage);
    fields.Field("currencyRow", currencyRow);
    fields.Field("openChestParticles", openChestParticles);
    fields.Field("claimButton", claimButton);
    fields.Field("chestText", chestText);
}

void ChestRewardPopup::Initialize(uint64_t chestInstanceID, std::function<void()> onReceived) {
    chestInstance = chestInstanceID;
    onRewardReceived = std::move(onReceived);
    if (claimButton) {
        // Turned off before the chest is looked up, so it also stays off when the lookup fails;
        // FillRewards turns it on.
        claimButton->SetInteractable(false);
        claimSubscription = claimButton->Clicked.Add([this] { GetRewards(); });
    }
    if (currencyRow) currencyRow->Activate(false);
    ChestsManager* chests = ChestRewardChests();
    const ChestsManager::ChestState* state = chests ? chests->FindChest(chestInstanceID) : nullptr;
    // Left null when the chest is not held, not ready or has no config, and FillRewards then
    // refuses to roll.
    chestConfig = state && state->CanBeOpened ? ChestID(state->ID).Item() : nullptr;
    if (!chestConfig) {
        // The missing state is tested first because the other two messages read from it.
        Engine::Log::Error(chestRewardLogSource,
                           !state                ? std::string("the chest to open is no longer held")
                           : !state->CanBeOpened ? fmt::format("chest {} is not ready to open", state->ID)
                                                 : fmt::format("chest {} is not in ChestsBank", state->ID));
        Hide();
        return;
    }
    if (chestText) chestText->SetText(chestConfig->ChestName().ToString());
    // Without an image there is no animation to wait for, so the contents are rolled at once.
    if (!chestImage) {
        FillRewards();
        return;
    }
    chestImage->SetSprite(chestConfig->Icon().Get());
    // The animation outlasts this call, so its callback checks the image again before using it.
    UIExtensions::ScaleAppear(chestImage->GetTransform(), ChestScaleSeconds, [this] {
        if (chestImage) chestImage->SetSprite(chestConfig->OpenedIcon().Get());
        if (openChestParticles) openChestParticles->Activate(true);
        FillRewards();
    });
}

// Returns an index into `rewards`. FillRewards and GetRewards both ask for it and get the same
// answer, since the list does not change after the roll.
std::optional<size_t> ChestRewardPopup::CounterReward() const {
    for (size_t i = 0; i < rewards.size(); ++i)
        if (rewards[i].Type() == Rewards::ERewardType::Currency) return i;
    return std::nullopt;
}

void ChestRewardPopup::FillRewards() {
    // A second roll could replace contents already on screen, so later calls do nothing.
    if (rolled || !chestConfig) return;
    rewards = chestConfig->GetContents();
    rolled = true;
    std::optional<size_t> counted = CounterReward();
    // Chests lead; every other reward keeps its rolled place. The counter stands for the first currency reward;
    // any further one gets a display of its own, so nothing given goes unshown.
    std::vector<size_t> order;
    // With Card, Currency, Chest, Currency rolled, the counter takes index 1, this pass adds index
    // 2 and the next adds 0 and 3, so the displays run 2, 0, 3.
    for (size_t i = 0; i < rewards.size(); ++i)
        if (rewards[i].Type() == Rewards::ERewardType::Chest) order.push_back(i);
    // When no reward is counted, comparing an index with the empty optional is always unequal, so
    // nothing is left out.
    for (size_t i = 0; i < rewards.size(); ++i)
        if (rewards[i].Type() != Rewards::ERewardType::Chest && i != counted) order.push_back(i);
    for (size_t i : order) {
        if (!rewardsRoot) break;
        Rewards::RewardUIContainer* display =
            Rewards::RewardUIContainer::Spawn(rewards[i], rewardsRoot->GetTransform(), chestRewardLogSource);
        // A reward whose display could not be made is skipped on screen but stays in `rewards`, so
        // it is still part of the claim.
        if (!display) continue;
        displays.emplace_back(display);
        // The size already includes this display, so the first waits 0.2 seconds, the second 0.4
        // and so on; a skipped one leaves no gap.
        UIExtensions::ScaleAppear(display->GetTransform(), RewardScaleSeconds, nullptr, Engine::EEase::OutBack,
                                  RewardInterval * float(displays.size()));
    }
    if (counted && currencyRow && currencyRewardText) {
        const Rewards::Reward& currency = rewards[*counted];
        currencyRow->Activate(true);
        if (currencyImage) currencyImage->SetSprite(Global::GeneralParameters().GetCurrencyIcon(currency.Currency()).Get());
        currencyRewardText->SetText("0");
        // The callback holds its own reference to the text instead of `this`, and checks it on
        // each step in case the text goes before the count ends.
        Engine::Ref<Engine::Text> text = currencyRewardText;
        Engine::Tween::Counter(*currencyRewardText, 0, currency.Amount(), CounterSeconds,
                               [text](int value) {
                                   if (text) text->SetText(IntegerFormatter::FormatToShort(value));
                               })
            .SetEase(Engine::EEase::Linear)
            .SetUnscaled(true);
    }
    // Comes last, once the rewards are fixed, but does not wait for the displays or the counter to
    // finish moving.
    if (claimButton) claimButton->SetInteractable(true);
}

void ChestRewardPopup::GetRewards() {
    if (!rolled || claimed || IsHidden()) return;
    // Set before anything is given, so a second click cannot start the flights or the claim again.
    claimed = true;
    ChestsManager* chests = ChestRewardChests();
    // The flights start first so the balances wait for their icons instead of counting as the rewards arrive.
    std::optional<size_t> counted = CounterReward();
    if (counted && currencyImage)
        if (const Engine::UiRect* from = Engine::UiRect::Of(currencyImage->GetEntity()))
            Tarvolin::UI::CurrencyAnimator::ShowCurrencyArrival(rewards[*counted], *from);
    // Displays cover the rewards the counter does not, so each flight starts from the place where
    // its reward was shown.
    for (const Engine::Ref<Rewards::RewardUIContainer>& display : displays) {
        if (!display) continue;
        if (display->GetReward().Type() == Rewards::ERewardType::PlayerXP)
            Engine::Log::Info(chestRewardLogSource, "Not implemented yet: Player XP reward animation.");
        if (const Engine::UiRect* from = Engine::UiRect::Of(display->GetEntity()))
            Tarvolin::UI::CurrencyAnimator::ShowCurrencyArrival(display->GetReward(), *from);
    }
    // The callback runs only if ClaimChest succeeds, and before the window hides. The window hides
    // either way.
    if (chests && chests->ClaimChest(chestInstance, rewards) && onRewardReceived) onRewardReceived();
    Hide();
}

}  // namespace Tarvolin::Meta::Chests
