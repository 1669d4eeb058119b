#pragma once
#include <optional>
#include <span>
#include <vector>

#include "game/core/Configs/ECurrencyType.h"
#include "game/core/Configs/ERewardType.h"
#include "game/core/IntRange.h"
#include "game/progress/Reward.h"

namespace Engine {
class Fields;
}

namespace Tarvolin::Rewards {

/// An authored rule that rolls a reward: a kind, the currency of a currency rule, and the amount's range (both ends
/// included). Draws go through Engine::Random, so a seed replays them. Card rules read the loaded document's
/// collected count (PlayerProgress must be loaded).
class RandomReward {
public:
    RandomReward() = default;
    RandomReward(ERewardType rewardType, Currencies::ECurrencyType currencyType, IntRange rewardRange)
        : rewardType(rewardType), currencyType(currencyType), rewardRange(rewardRange) {}

    [[nodiscard]] ERewardType RewardType() const { return rewardType; }
    [[nodiscard]] const IntRange& RewardRange() const { return rewardRange; }

    /// One reward of a Currency, Chest or PlayerXP rule with an amount drawn from the range. Nothing, with an error,
    /// for a Card rule (cards go through Draw or GetCardsAsReward), for a kind outside the enumeration, and for a
    /// Chest rule when no chest of ChestsBank has a positive weight.
    [[nodiscard]] std::optional<Reward> GetRandomReward() const;
    /// Everything this rule gives: a Card rule splits a drawn number of copies over cards (GetCardsAsReward), any
    /// other rule gives GetRandomReward's reward (or nothing).
    [[nodiscard]] std::vector<Reward> Draw() const;
    /// The rules' rewards in authored order, each rule drawn as Draw does.
    [[nodiscard]] static std::vector<Reward> Expand(std::span<const RandomReward> rules);
    /// `amount` card copies split over CardsParameters::GetCardsCountByTotalStack(amount) cards: the next cards of
    /// the unlock order first, then spawn cards drawn without repeats, each with a share of about amount / cards
    /// (the last gets the rest, at least 1), in shuffled order. An amount of 0 or less gives nothing; a card for
    /// which no candidate is left is left out (logged), the others still given.
    [[nodiscard]] static std::vector<Reward> GetCardsAsReward(int amount);

    /// "rewardType", "currencyType", "rewardRange".
    void Reflect(Engine::Fields& fields);

private:
    ERewardType rewardType = ERewardType::Currency;
    Currencies::ECurrencyType currencyType = Currencies::ECurrencyType::Soft;
    IntRange rewardRange;
};

}  // namespace Tarvolin::Rewards
