#pragma once
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Math.h"
#include "game/core/Configs/BuildingID.h"
#include "game/core/Configs/CardID.h"
#include "game/core/DataBanks/DataBankItem.h"
#include "game/progress/CurrencyData.h"
#include "game/progress/RandomReward.h"
#include "game/progress/Reward.h"

namespace Engine {
class Fields;
}

namespace Tarvolin::Levels {

/// One arena: its battlefield, how a generated opponent is made there, its points, rewards, price and look.
/// An item of LevelsBank.
class LevelConfig : public DataBanks::DataBankItem {
public:
    /// The arena's battlefield, copied into the gameplay scene when the level is loaded.
    [[nodiscard]] const Engine::TemplateRef& LevelTemplate() const { return levelTemplate; }
    /// A generated opponent's strength multiplier: a new uniform draw between the authored minimum and maximum
    /// (in either order) on every read.
    [[nodiscard]] float Difficulty() const;
    /// The pool a generated opponent's deck is drawn from.
    [[nodiscard]] const std::vector<Meta::Cards::CardID>& BotAvailableCards() const { return botAvailableCards; }
    /// Arena points gained by a win and lost by a defeat, and the points that complete the arena.
    [[nodiscard]] int WinPoints() const { return winPoints; }
    [[nodiscard]] int DefeatPoints() const { return defeatPoints; }
    [[nodiscard]] int PointsToComplete() const { return pointsToComplete; }
    /// The rules a victory's rewards are drawn from (Rewards::RandomReward::Expand).
    [[nodiscard]] const std::vector<Rewards::RandomReward>& WinRewards() const { return winRewards; }
    /// The rule a defeat's reward is drawn from (Rewards::RandomReward::Draw).
    [[nodiscard]] const Rewards::RandomReward& LoseReward() const { return loseReward; }
    [[nodiscard]] const std::vector<Rewards::Reward>& ArenaCompletionRewards() const { return arenaCompletionRewards; }
    /// The colour of the arena's label in the lobby.
    [[nodiscard]] Engine::Color LabelColor() const { return labelColor; }
    /// The price of entering the arena.
    [[nodiscard]] const Currencies::CurrencyData& AccessCost() const { return accessCost; }
    /// The buildings the player chooses from and a generated opponent picks from.
    [[nodiscard]] const std::vector<Gameplay::Buildings::BuildingID>& AvailableBuildings() const {
        return availableBuildings;
    }

    void Reflect(Engine::Fields& fields);

private:
    Engine::TemplateRef levelTemplate;
    Engine::Vector2 botsDifficultyRange{1, 1};  // (minimum, maximum)
    std::vector<Meta::Cards::CardID> botAvailableCards;
    int winPoints = 0;
    int defeatPoints = 0;
    int pointsToComplete = 0;
    std::vector<Rewards::RandomReward> winRewards;
    Rewards::RandomReward loseReward;
    std::vector<Rewards::Reward> arenaCompletionRewards;
    Engine::Color labelColor;
    Currencies::CurrencyData accessCost;
    std::vector<Gameplay::Buildings::BuildingID> availableBuildings;
};

}  // namespace Tarvolin::Levels
