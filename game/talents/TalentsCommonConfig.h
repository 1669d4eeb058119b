#pragma once
#include "engine/assets/AssetRef.h"
#include "game/core/LocalizationID.h"
#include "game/talents/ETalentType.h"

namespace Engine {
class Fields;
class Sprite;
}  // namespace Engine

namespace Tarvolin::Talents {

/// What every talent of one type shows: its display name, the description format (one {0} placeholder for the
/// percentage) and its icon.
class TalentsCommonConfig {
public:
    [[nodiscard]] ETalentType TalentType() const { return talentType; }
    [[nodiscard]] const LocalizationID& Name() const { return name; }
    [[nodiscard]] const LocalizationID& Description() const { return description; }
    [[nodiscard]] const Engine::AssetRef<Engine::Sprite>& Icon() const { return icon; }

    /// "talentType" (by name), "name", "description", "icon".
    void Reflect(Engine::Fields& fields);

private:
    ETalentType talentType = ETalentType::Health;
    LocalizationID name;
    LocalizationID description;
    Engine::AssetRef<Engine::Sprite> icon;
};

}  // namespace Tarvolin::Talents
