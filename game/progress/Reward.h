#pragma once
#include "game/core/Configs/CardID.h"
#include "game/core/Configs/ChestID.h"
#include "game/core/Configs/ECurrencyType.h"
#include "game/core/Configs/ERewardType.h"

namespace Tarvolin::Rewards {

/// One grant of something to the player. A value once built: each constructor sets only the fields it names,
/// and every field is stored whatever the type (a currency reward still carries card and chest ids of 0).
class Reward {
public:
    Reward() = default;
    Reward(ERewardType type, Currencies::ECurrencyType currency, int amount)
        : type(type), currency(currency), amount(amount) {}
    Reward(ERewardType type, Meta::Cards::CardID cardID, int amount) : type(type), cardID(cardID), amount(amount) {}
    Reward(ERewardType type, Meta::Chests::ChestID chestID, int amount)
        : type(type), chestID(chestID), amount(amount) {}
    Reward(ERewardType type, int amount) : type(type), amount(amount) {}

    [[nodiscard]] ERewardType Type() const { return type; }
    /// Meaningful for Currency rewards.
    [[nodiscard]] Currencies::ECurrencyType Currency() const { return currency; }
    /// Meaningful for Card rewards.
    [[nodiscard]] const Meta::Cards::CardID& CardID() const { return cardID; }
    /// Meaningful for Chest rewards.
    [[nodiscard]] const Meta::Chests::ChestID& ChestID() const { return chestID; }
    [[nodiscard]] int Amount() const { return amount; }

    void Reflect(Engine::Fields& fields);
    bool operator==(const Reward&) const = default;

private:
    ERewardType type = ERewardType::Currency;
    Currencies::ECurrencyType currency = Currencies::ECurrencyType::Soft;
    Meta::Cards::CardID cardID;
    Meta::Chests::ChestID chestID;
    int amount = 0;
};

}  // namespace Tarvolin::Rewards
