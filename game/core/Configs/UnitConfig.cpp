/*
 * Loads a unit kind's fields and answers per-level queries from two arrays that are authored
 * separately and may differ in length. Both getters follow one pattern: a level inside the array
 * returns its entry, an empty array logs an error and returns a static blank, and any other level
 * is logged and replaced by an authored entry. Results are references, so one taken from an array
 * lasts only while this config and that array stay unchanged.
 */
#include "game/core/Configs/UnitConfig.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"

namespace Tarvolin::Gameplay::Units {

void UnitConfig::LevelParameters::Reflect(Engine::Fields& fields) {
    fields.Field("health", health);
    fields.Field("damage", damage);
}

const Engine::AssetRef<Engine::Sprite>& UnitConfig::GetCardUpgradeSprite(int level) const {
    if (level >= 0 && level < static_cast<int>(cardUpgradeSprite.size())) return cardUpgradeSprite[level];
    if (cardUpgradeSprite.empty()) {
        static const Engine::AssetRef<Engine::Sprite> none;
        Engine::Log::Error("UnitConfig",
                           fmt::format("{} (id {}) has no cardUpgradeSprite; the upgrade card of level {} "
                                       "shows none",
                                       Name(), ID(), level));
        return none;
    }
    Engine::Log::Warning("UnitConfig",
                         fmt::format("Invalid upgrade level {} for {}. Returning default sprite.", level, Name()));
    // Levels that are too high also get the first picture, not the nearest: with three pictures,
    // level 5 shows entry 0.
    return cardUpgradeSprite.front();
}

const UnitConfig::LevelParameters& UnitConfig::GetLevelValues(int level) const {
    if (level >= 0 && level < static_cast<int>(levelValues.size())) return levelValues[level];
    if (levelValues.empty()) {
        static const LevelParameters none;
        Engine::Log::Error("UnitConfig", fmt::format("{} (id {}) has no levelValues; level {} uses zero health and "
                                                     "damage",
                                                     Name(), ID(), level));
        return none;
    }
    // With three entries MaxLevel() is 2, so level 7 uses 2 and level -1 uses 0. The empty case
    // must return earlier, because std::clamp needs a lower bound no greater than the upper one,
    // and MaxLevel() would be -1.
    int nearest = std::clamp(level, 0, MaxLevel());
    Engine::Log::Error("UnitConfig", fmt::format("{} (id {}) has no levelValues entry for level {} (levels 0 to {}); "
                                                 "using level {}",
                                                 Name(), ID(), level, MaxLevel(), nearest));
    return levelValues[nearest];
}

void UnitConfig::Reflect(Engine::Fields& fields) {
    DataBankItem::Reflect(fields);
    fields.Field("template", unitTemplate);
    fields.Field("maxUnitsCount", maxUnitsCount);
    fields.Field("cardSpawnSprite", cardSpawnSprite);
    fields.Field("cardUpgradeSprite", cardUpgradeSprite);
    fields.Field("cardDoublerSprite", cardDoublerSprite);
    fields.Field("levelValues", levelValues);
}

}  // namespace Tarvolin::Gameplay::Units
