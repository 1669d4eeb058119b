/*
 * Looks up authored card lists by index and checks the bounds first, so a list that is too short
 * yields a fallback instead of an out-of-range read. Colours and prices are found by position, the
 * number of cards in a split by searching the thresholds, and Reflect binds the lists to their
 * authored keys.
 */
#include "game/progress/CardsParameters.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"

namespace Tarvolin::Meta::Cards {

Engine::Color CardsParameters::GetRarityColor(CardConfig::ECardRarity rarity) const {
    // A negative enum value becomes a huge size_t, so the single comparison below rejects it as
    // well.
    auto index = static_cast<size_t>(rarity);
    if (index < rarityColors.size()) return rarityColors[index];
    Engine::Log::Error("CardsParameters", fmt::format("rarityColors has no colour for rarity {}; using white",
                                                      static_cast<int>(rarity)));
    return Engine::Color{1, 1, 1, 1};
}

std::optional<Currencies::CurrencyData> CardsParameters::GetPriceForNextLevel(int level) const {
    if (level < 0 || level >= static_cast<int>(cardLevelsUnlockPrices.size())) {
        Engine::Log::Error("CardsParameters", fmt::format("cardLevelsUnlockPrices has no price for level {} ({} "
                                                          "authored): that level cannot be bought",
                                                          level, cardLevelsUnlockPrices.size()));
        return std::nullopt;
    }
    return Currencies::CurrencyData(Currencies::ECurrencyType::Soft, cardLevelsUnlockPrices[level]);
}

int CardsParameters::GetCardsCountByTotalStack(int stackValue) const {
    // With thresholds 2, 5 and 10, a stack of 4 stops at 5 and gives 2, while a stack of 20 passes
    // them all and gives 3. The scan follows authored order, so the list has to ascend for the
    // first match to be the smallest.
    auto first = std::ranges::find_if(stackValues, [stackValue](int threshold) { return threshold >= stackValue; });
    return first == stackValues.end() ? static_cast<int>(stackValues.size())
                                      : static_cast<int>(first - stackValues.begin()) + 1;
}

void CardsParameters::Reflect(Engine::Fields& fields) {
    fields.Field("defaultDeck", defaultDeck);
    fields.Field("rarityColors", rarityColors);
    fields.Field("cardUnlockOrder", cardUnlockOrder);
    fields.Field("stackValues", stackValues);
    fields.Field("cardLevelsUnlockPrices", cardLevelsUnlockPrices);
}

}  // namespace Tarvolin::Meta::Cards
