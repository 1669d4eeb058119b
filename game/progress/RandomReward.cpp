/*
 * Turns authored reward rules into concrete rewards, rolling amounts, chests and cards at random.
 * Expand runs Draw on each rule; Draw sends card rules to GetCardsAsReward and the other kinds
 * through GetRandomReward, which may give nothing. Card draws read the loaded progress document to
 * find their place in the unlock order but change nothing in it, so granting is left to the
 * caller.
 */
#include "game/progress/RandomReward.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/Configs/CardConfig.h"
#include "game/core/Configs/CardsBank.h"
#include "game/core/Configs/ChestsBank.h"
#include "game/core/Extensions.h"
#include "game/core/Global.h"
#include "game/progress/CardsParameters.h"
#include "game/progress/ChestConfig.h"
#include "game/progress/PlayerProgress.h"

namespace Tarvolin::Rewards {
namespace {
constexpr const char* randomRewardLog = "RandomReward";

// The caller has already rolled amount when this runs, so a seed replays the amount first and the
// chest second.
std::optional<Reward> DrawChest(int amount) {
    const Meta::Chests::ChestsBank* bank = Meta::Chests::ChestsBank::Instance();
    if (!bank) {
        Engine::Log::Error(randomRewardLog, "there is no ChestsBank: a chest reward gives nothing");
        return std::nullopt;
    }
    std::vector<int> weights;
    for (const auto& chest : bank->Items()) weights.push_back(chest.ProbabilityWeight());
    const auto* chest = Extensions::GetRandom(bank->Items(), weights);
    if (!chest) {
        Engine::Log::Error(randomRewardLog, "no chest of ChestsBank has a positive probabilityWeight: a chest reward gives "
                                      "nothing");
        return std::nullopt;
    }
    return Reward(ERewardType::Chest, Meta::Chests::ChestID(chest->ID()), amount);
}

// The cards a reward of `count` cards goes to, in choice order: the unlock order's next entries, then spawn cards
// not chosen yet. A card with no candidate left is left out.
std::vector<int> ChooseCards(int count, const Meta::Cards::CardsParameters& parameters) {
    const auto& unlockOrder = parameters.CardUnlockOrder();
    // A negative count would index before the start of the unlock order, so it is treated as 0.
    int collected = std::max(0, Progress::PlayerProgress::Instance().CollectedCardsCount());
    std::vector<int> spawnCards;
    for (const auto& card : Global::CardsBank().Items())
        if (card.CardType() == Meta::Cards::ECardType::UnitSpawn) spawnCards.push_back(card.ID());

    std::vector<int> chosen;
    // With 5 unlock entries, 3 collected and a count of 4, steps 0 and 1 take entries 3 and 4, and
    // steps 2 and 3 draw spawn cards.
    for (int i = 0; i < count; ++i) {
        if (collected + i < static_cast<int>(unlockOrder.size())) {
            chosen.push_back(unlockOrder[collected + i].ID());
            continue;
        }
        // Rebuilt at each step because chosen grows; this also excludes spawn cards already taken
        // from the unlock order in this call.
        std::vector<int> candidates;
        std::ranges::copy_if(spawnCards, std::back_inserter(candidates),
                             [&chosen](int id) { return std::ranges::find(chosen, id) == chosen.end(); });
        if (const int* card = Extensions::GetRandom(candidates)) {
            chosen.push_back(*card);
        } else {
            Engine::Log::Warning(randomRewardLog, fmt::format("card {} of {} of a card reward has no spawn card left to be "
                                                        "drawn from: it gives nothing",
                                                        i + 1, count));
        }
    }
    return chosen;
}
}  // namespace

std::optional<Reward> RandomReward::GetRandomReward() const {
    switch (rewardType) {
        case ERewardType::Currency: return Reward(ERewardType::Currency, currencyType, rewardRange.GetRandom());
        case ERewardType::PlayerXP: return Reward(ERewardType::PlayerXP, rewardRange.GetRandom());
        case ERewardType::Chest: return DrawChest(rewardRange.GetRandom());
        case ERewardType::Card:
            Engine::Log::Error(randomRewardLog, "a card rule cannot give one reward: it is drawn through GetCardsAsReward");
            return std::nullopt;
    }
    Engine::Log::Error(randomRewardLog, fmt::format("reward type {} is unknown: the rule gives nothing",
                                              static_cast<int>(rewardType)));
    return std::nullopt;
}

std::vector<Reward> RandomReward::Draw() const {
    if (rewardType == ERewardType::Card) return GetCardsAsReward(rewardRange.GetRandom());
    std::optional<Reward> reward = GetRandomReward();
    if (!reward) return {};
    return {*reward};
}

std::vector<Reward> RandomReward::Expand(std::span<const RandomReward> rules) {
    std::vector<Reward> rewards;
    // A rule may add no entry or several, so positions in the result need not match positions in
    // rules.
    for (const RandomReward& rule : rules) std::ranges::move(rule.Draw(), std::back_inserter(rewards));
    return rewards;
}

std::vector<Reward> RandomReward::GetCardsAsReward(int amount) {
    // Also keeps the clamp below valid, which needs an upper bound of at least 1.
    if (amount <= 0) return {};
    const Meta::Cards::CardsParameters* parameters = Meta::Cards::CardsParameters::Instance();
    if (!parameters) {
        Engine::Log::Error(randomRewardLog, "there is no CardsParameters: a card reward gives nothing");
        return {};
    }
    int cardsCount = parameters->GetCardsCountByTotalStack(amount);
    Engine::Log::Info(randomRewardLog, fmt::format("Amount {} CardsCount {} PredefinedCardsCount {} collectedCardsCount {}",
                                             amount, cardsCount, parameters->CardUnlockOrder().size(),
                                             Progress::PlayerProgress::Instance().CollectedCardsCount()));
    // Must come before the share is computed, which divides by cardsCount.
    if (cardsCount == 0) return {};
    std::vector<int> cards = ChooseCards(cardsCount, *parameters);

    // Based on the requested card count, not on the cards found: 10 copies over 3 cards give a
    // share of 4, and each card but the last then gets 2 to 4 copies.
    int share = static_cast<int>(std::ceil(static_cast<float>(amount) / static_cast<float>(cardsCount)));
    std::vector<Reward> rewards;
    int given = 0;
    for (size_t k = 0; k < cards.size(); ++k) {
        int count = 0;
        if (k + 1 < cards.size()) {
            count = static_cast<int>(static_cast<float>(share) * Engine::Random::Range(0.7f, 1.2f));
        } else {
            // The last card takes what is left, so copies meant for left-out cards still reach it.
            // Of 10 copies, earlier counts of 2 and 4 leave 4; a rest of 0 is raised to 1.
            count = std::clamp(amount - given, 1, amount);
        }
        given += count;
        rewards.emplace_back(ERewardType::Card, Meta::Cards::CardID(cards[k]), count);
    }
    // Must follow the split, where position decides which card takes the rest.
    Extensions::Shuffle(rewards);
    return rewards;
}

// The currencyType field is listed for every kind of rule, though only a Currency rule uses it
// when drawing.
void RandomReward::Reflect(Engine::Fields& fields) {
    fields.Field("rewardType", rewardType);
    fields.Field("currencyType", currencyType);
    fields.Field("rewardRange", rewardRange);
}

}  // namespace Tarvolin::Rewards
