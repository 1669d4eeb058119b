/*
 * Grants rewards by switching on their type and passing the amount on to the matching part of the
 * player's progress. The span overload calls the single one for each element, so a reward that is
 * skipped does not stop those after it.
 */
#include "game/progress/RewardExtensions.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/core/Configs/CardsBank.h"
#include "game/core/Global.h"
#include "game/progress/ECurrencyTypeExtensions.h"
#include "game/progress/PlayerProgress.h"

namespace Tarvolin::Rewards {
namespace {
constexpr const char* rewardExtensionsLog = "RewardExtensions";

void ReceiveChests(const Reward& reward) {
    Meta::Chests::ChestsManager& chests = Progress::PlayerProgress::Instance().ChestsData();
    // NextPredefinedChest is asked again before each chest, so one reward may mix predefined
    // chests with its own. An amount of zero or less adds none.
    for (int i = 0; i < reward.Amount(); ++i) chests.AddChest(chests.NextPredefinedChest().value_or(reward.ChestID()));
}
}  // namespace

void RewardExtensions::Receive(const Reward& reward) {
    switch (reward.Type()) {
        case ERewardType::Currency:
            Currencies::ECurrencyTypeExtensions::Add(reward.Currency(), reward.Amount(), true);
            return;
        case ERewardType::Card:
            // The check comes before GetCard, so an id the bank does not know never reaches the
            // player's cards.
            if (!Global::CardsBank().GetItem(reward.CardID().ID())) {
                Engine::Log::Error(rewardExtensionsLog, fmt::format("card {} is not in CardsBank: its reward is skipped",
                                                          reward.CardID().ID()));
                return;
            }
            Progress::PlayerProgress::Instance().CardsData().GetCard(reward.CardID().ID(), reward.Amount(), true);
            return;
        case ERewardType::Chest: ReceiveChests(reward); return;
        case ERewardType::PlayerXP:
            Engine::Log::Info(rewardExtensionsLog, "Not yet implemented: Player XP reward receive!");
            return;
    }
    // Every case above returns, so only a type value without a case gets here.
    Engine::Log::Error(rewardExtensionsLog, fmt::format("Not implemented reward receive for {}! The reward is skipped",
                                              static_cast<int>(reward.Type())));
}

void RewardExtensions::Receive(std::span<const Reward> rewards) {
    for (const Reward& reward : rewards) Receive(reward);
}

}  // namespace Tarvolin::Rewards
