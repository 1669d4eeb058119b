#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Configs/LevelID.h"
#include "game/core/Configs/UnitID.h"
#include "game/core/StaticParameterAsset.h"

namespace Engine {
class Fields;
}

namespace Tarvolin::Levels {

/// The arenas in lobby order and the opponents of a new player's first matches ("Parameters/LevelsParameters").
class LevelsParameters : public StaticParameterAsset<LevelsParameters> {
public:
    static constexpr std::string_view AssetName = "LevelsParameters";

    /// How strong the opponent of one match is. Predefined matches are authored; a generated opponent gets one
    /// built from its arena's difficulty. A default record leaves the opponent unscaled.
    class MatchDifficultyParameters {
    public:
        /// Multiplies the health of every opponent damageable.
        [[nodiscard]] float HealthMultiplier() const { return healthMultiplier; }
        /// Multiplies the damage of every opponent unit.
        [[nodiscard]] float DamageMultiplier() const { return damageMultiplier; }
        /// The unit kinds of a predefined opponent's deck, in deck order.
        [[nodiscard]] const std::vector<Gameplay::Units::UnitID>& Units() const { return units; }
        /// "Match {n}" with the 1-based position among the predefined matches, for messages; never stored.
        [[nodiscard]] const std::string& MatchName() const { return matchName; }
        void SetMatchName(std::string name) { matchName = std::move(name); }
        void Set(float damage, float health) {
            damageMultiplier = damage;
            healthMultiplier = health;
        }

        /// "healthMultiplier" and "damageMultiplier" (each 0 to 100), "units".
        void Reflect(Engine::Fields& fields);

    private:
        float healthMultiplier = 1;
        float damageMultiplier = 1;
        std::vector<Gameplay::Units::UnitID> units = std::vector<Gameplay::Units::UnitID>(4);
        std::string matchName;
    };

    /// The arenas in lobby order; the lobby's arena number wraps around this list.
    [[nodiscard]] const std::vector<LevelID>& Levels() const { return levels; }
    /// The opponents of a player's first matches: the match after w wins meets entry w.
    [[nodiscard]] const std::vector<MatchDifficultyParameters>& PredefinedMatches() const { return predefinedMatches; }

    /// "levels", "predefinedMatches"; reading names each predefined match by its position.
    void Reflect(Engine::Fields& fields);

private:
    std::vector<LevelID> levels;
    std::vector<MatchDifficultyParameters> predefinedMatches;
};

}  // namespace Tarvolin::Levels
