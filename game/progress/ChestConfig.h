#pragma once
#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "game/core/DataBanks/DataBankItem.h"
#include "game/core/LocalizationID.h"
#include "game/progress/RandomReward.h"
#include "game/progress/Reward.h"

namespace Engine {
class Fields;
class Sprite;
}  // namespace Engine

namespace Tarvolin::Meta::Chests {

/// One kind of chest: its name and pictures, how long it takes to open, what it gives, and how often a random chest
/// is this one. An item of ChestsBank.
class ChestConfig : public DataBanks::DataBankItem {
public:
    [[nodiscard]] const LocalizationID& ChestName() const { return chestName; }
    /// The closed chest.
    [[nodiscard]] const Engine::AssetRef<Engine::Sprite>& Icon() const { return icon; }
    [[nodiscard]] const Engine::AssetRef<Engine::Sprite>& OpenedIcon() const { return openedIcon; }
    /// The opening time in seconds (0 or less: ready as soon as opening starts).
    [[nodiscard]] int SecondsToOpen() const { return secondsToOpen; }
    /// True: the chest always gives PredefinedRewards; false: it rolls RandomRewards.
    [[nodiscard]] bool IsPredefinedRewards() const { return predefinedRewards; }
    [[nodiscard]] const std::vector<Rewards::Reward>& PredefinedRewards() const { return rewards; }
    [[nodiscard]] const std::vector<Rewards::RandomReward>& RandomRewards() const { return randomRewards; }
    /// Weight in random chest draws; 0 or less never drawn.
    [[nodiscard]] int ProbabilityWeight() const { return probabilityWeight; }
    /// For authors: this chest's weight as a percentage of the bank's total ("25.00%"), "0%" when the total is 0.
    [[nodiscard]] std::string Chance() const;

    /// The random rules expanded in authored order (RandomReward::Expand): a new roll on every call.
    [[nodiscard]] std::vector<Rewards::Reward> GetRandomRewards() const;
    /// What opening the chest gives: the predefined rewards, or a new roll of the random ones.
    [[nodiscard]] std::vector<Rewards::Reward> GetContents() const;

    void Reflect(Engine::Fields& fields);

private:
    LocalizationID chestName;
    Engine::AssetRef<Engine::Sprite> icon;
    Engine::AssetRef<Engine::Sprite> openedIcon;
    int secondsToOpen = 0;
    bool predefinedRewards = false;
    std::vector<Rewards::Reward> rewards;
    std::vector<Rewards::RandomReward> randomRewards;
    int probabilityWeight = 0;
};

}  // namespace Tarvolin::Meta::Chests
