#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "game/core/Configs/CardConfig.h"
#include "game/core/Configs/CardID.h"
#include "game/core/StaticParameterAsset.h"
#include "game/progress/CurrencyData.h"

namespace Engine {
class Fields;
}

namespace Tarvolin::Meta::Cards {

/// The card collection's tuning ("Parameters/CardsParameters"): the deck a new player starts with, the order card
/// rewards hand out new cards, how many cards a number of copies is split over, the rarity frame colours and the
/// soft-currency price of each level.
class CardsParameters : public StaticParameterAsset<CardsParameters> {
public:
    static constexpr std::string_view AssetName = "CardsParameters";

    /// One card per deck slot, slot 0 first; its length is the deck's size.
    [[nodiscard]] const std::vector<CardID>& DefaultDeck() const { return defaultDeck; }
    /// The cards handed out by card rewards while the collected count is below this list's length, in order.
    [[nodiscard]] const std::vector<CardID>& CardUnlockOrder() const { return cardUnlockOrder; }
    [[nodiscard]] const std::vector<int>& StackValues() const { return stackValues; }

    /// The frame colour of `rarity`; white, with an error, for a rarity without an authored colour.
    [[nodiscard]] Engine::Color GetRarityColor(CardConfig::ECardRarity rarity) const;
    /// Copies a card at `level` needs to reach the next level: level + 1.
    [[nodiscard]] static int GetStackValueForNextLevel(int level) { return level + 1; }
    /// The soft-currency price of reaching `level` (entry `level` of the price list). Nothing, with an error, for a
    /// level without an authored price: such a level cannot be bought.
    [[nodiscard]] std::optional<Currencies::CurrencyData> GetPriceForNextLevel(int level) const;
    /// How many different cards `stackValue` copies are split over: the 1-based position of the first threshold at
    /// least `stackValue`, or the number of thresholds when none is (0 when none is authored).
    [[nodiscard]] int GetCardsCountByTotalStack(int stackValue) const;

    /// "defaultDeck", "rarityColors", "cardUnlockOrder", "stackValues", "cardLevelsUnlockPrices".
    void Reflect(Engine::Fields& fields);

private:
    std::vector<CardID> defaultDeck = std::vector<CardID>(4);
    std::vector<Engine::Color> rarityColors = std::vector<Engine::Color>(3);
    std::vector<CardID> cardUnlockOrder;
    std::vector<int> stackValues;
    std::vector<int> cardLevelsUnlockPrices;  // entry L: the price of going from level L - 1 to L
};

}  // namespace Tarvolin::Meta::Cards
