/*
 * Holds an arena's authored data, which Reflect binds to field names, and draws a random opponent
 * strength from one of those fields.
 */
#include "game/match/LevelConfig.h"

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"

namespace Tarvolin::Levels {

// Nothing is cached: with a range of (0.8, 1.2) two calls may give 0.9 and 1.1, so a caller that
// needs one fixed strength must keep the result.
float LevelConfig::Difficulty() const { return Engine::Random::Range(botsDifficultyRange.x, botsDifficultyRange.y); }

void LevelConfig::Reflect(Engine::Fields& fields) {
    DataBankItem::Reflect(fields);
    fields.Field("levelTemplate", levelTemplate);
    fields.Field("botsDifficultyRange", botsDifficultyRange);
    fields.Field("botAvailableCards", botAvailableCards);
    fields.Field("winPoints", winPoints);
    fields.Field("defeatPoints", defeatPoints);
    fields.Field("pointsToComplete", pointsToComplete);
    fields.Field("winRewards", winRewards);
    fields.Field("loseReward", loseReward);
    fields.Field("arenaCompletionRewards", arenaCompletionRewards);
    fields.Field("labelColor", labelColor);
    fields.Field("accessCost", accessCost);
    fields.Field("availableBuildings", availableBuildings);
}

}  // namespace Tarvolin::Levels
