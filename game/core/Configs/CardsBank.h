#pragma once
#include <string_view>

#include "game/core/Configs/CardConfig.h"
#include "game/core/DataBanks/DataBank.h"

namespace Tarvolin::Meta::Cards {

/// Every card of the game ("DataBanks/CardsBank").
class CardsBank : public DataBanks::DataBank<CardsBank, CardConfig> {
public:
    static constexpr std::string_view AssetName = "CardsBank";
};

}  // namespace Tarvolin::Meta::Cards
