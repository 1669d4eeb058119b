#pragma once
#include <string_view>
#include <vector>

#include "game/core/Configs/CardID.h"
#include "game/core/StaticParameterAsset.h"

namespace Engine {
class Fields;
}

namespace Tarvolin::Meta::Cards {

/// The card collection's tuning ("Parameters/CardsParameters"): the deck a new player starts with.
class CardsParameters : public StaticParameterAsset<CardsParameters> {
public:
    static constexpr std::string_view AssetName = "CardsParameters";

    /// One card per deck slot, slot 0 first; its length is the deck's size.
    [[nodiscard]] const std::vector<CardID>& DefaultDeck() const { return defaultDeck; }

    /// "defaultDeck".
    void Reflect(Engine::Fields& fields);

private:
    std::vector<CardID> defaultDeck = std::vector<CardID>(4);
};

}  // namespace Tarvolin::Meta::Cards
