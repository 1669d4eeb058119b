#pragma once
#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/assets/TemplateRef.h"
#include "game/core/DataBanks/DataBankItem.h"

namespace Engine {
class Fields;
class Sprite;
}  // namespace Engine

namespace Tarvolin::Gameplay::Units {

/// One kind of unit: what is copied into the scene to spawn it, the pictures of its cards, and its health and
/// damage per card level. An item of UnitsBank.
class UnitConfig : public DataBanks::DataBankItem {
public:
    /// Health and damage of a unit at one card level.
    class LevelParameters {
    public:
        LevelParameters() = default;
        LevelParameters(float health, float damage) : health(health), damage(damage) {}

        [[nodiscard]] float Health() const { return health; }
        [[nodiscard]] float Damage() const { return damage; }
        void Reflect(Engine::Fields& fields);

    private:
        float health = 0;
        float damage = 0;
    };

    /// The unit's entity template (its root carries the Unit component).
    [[nodiscard]] const Engine::TemplateRef& Template() const { return unitTemplate; }
    /// The most units of this kind one side may have spawned in a match.
    [[nodiscard]] int MaxUnitsCount() const { return maxUnitsCount; }
    /// The highest card level: the number of level entries minus one (-1 when none is authored).
    [[nodiscard]] int MaxLevel() const { return static_cast<int>(levelValues.size()) - 1; }
    [[nodiscard]] const Engine::AssetRef<Engine::Sprite>& CardSpawnSprite() const { return cardSpawnSprite; }
    [[nodiscard]] const Engine::AssetRef<Engine::Sprite>& CardDoublerSprite() const { return cardDoublerSprite; }
    /// The upgrade card's picture after `level` upgrades of this kind in the match; outside the authored pictures
    /// the first one, with a warning (an unset reference, with an error, when none is authored).
    [[nodiscard]] const Engine::AssetRef<Engine::Sprite>& GetCardUpgradeSprite(int level) const;
    /// Health and damage at card `level` (0 = the first entry). A level outside the table is an authoring error:
    /// logged, and the nearest authored level is used (zero health and damage when the table is empty).
    [[nodiscard]] const LevelParameters& GetLevelValues(int level) const;

    void Reflect(Engine::Fields& fields);

private:
    Engine::TemplateRef unitTemplate;
    int maxUnitsCount = 1;
    Engine::AssetRef<Engine::Sprite> cardSpawnSprite;
    std::vector<Engine::AssetRef<Engine::Sprite>> cardUpgradeSprite;
    Engine::AssetRef<Engine::Sprite> cardDoublerSprite;
    std::vector<LevelParameters> levelValues;
};

}  // namespace Tarvolin::Gameplay::Units
