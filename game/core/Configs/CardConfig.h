#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/assets/AssetRef.h"
#include "game/core/Configs/ECardType.h"
#include "game/core/Configs/UnitID.h"
#include "game/core/DataBanks/DataBankItem.h"
#include "game/core/LocalizationID.h"

namespace Engine {
class Fields;
class Sprite;
}  // namespace Engine

namespace Tarvolin::Meta::Cards {

/// One card: its look in the collection and on a match card, and what choosing it does. An item of CardsBank.
class CardConfig : public DataBanks::DataBankItem {
public:
    enum class ECardRarity : int32_t { Common = 0, Rare = 1, Epic = 2 };
    friend std::span<const std::string_view> EnumNames(ECardRarity) {
        static constexpr std::array<std::string_view, 3> names{"Common", "Rare", "Epic"};
        return names;
    }

    [[nodiscard]] ECardRarity Rarity() const { return rarity; }
    [[nodiscard]] const LocalizationID& CardName() const { return cardName; }
    [[nodiscard]] const LocalizationID& Description() const { return description; }
    [[nodiscard]] const Engine::AssetRef<Engine::Sprite>& Icon() const { return icon; }
    [[nodiscard]] ECardType CardType() const { return cardType; }
    /// The unit kind the card spawns, doubles or upgrades; unused by ConstructionUpgrade cards.
    [[nodiscard]] const Gameplay::Units::UnitID& UnitID() const { return unitID; }
    /// How many units a UnitSpawn card places.
    [[nodiscard]] int UnitsCount() const { return unitsCount; }
    /// Only spawn cards are collected, upgraded and put in a deck; the others are offered in a match to both sides.
    [[nodiscard]] bool Selectable() const { return cardType == ECardType::UnitSpawn; }

    void Reflect(Engine::Fields& fields);

private:
    ECardRarity rarity = ECardRarity::Common;
    LocalizationID cardName;
    LocalizationID description;
    Engine::AssetRef<Engine::Sprite> icon;
    ECardType cardType = ECardType::UnitSpawn;
    Gameplay::Units::UnitID unitID;
    int unitsCount = 1;
};

}  // namespace Tarvolin::Meta::Cards
