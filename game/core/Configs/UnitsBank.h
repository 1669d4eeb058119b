/*
 * Binds the generic bank to unit configs; the base builds the path "DataBanks/UnitsBank.json" from
 * AssetName and does the loading and lookup.
 */
#pragma once
#include <string_view>

#include "game/core/Configs/UnitConfig.h"
#include "game/core/DataBanks/DataBank.h"

namespace Tarvolin::Gameplay::Units {

/// The unit kinds ("DataBanks/UnitsBank").
class UnitsBank : public DataBanks::DataBank<UnitsBank, UnitConfig> {
public:
    static constexpr std::string_view AssetName = "UnitsBank";
};

}  // namespace Tarvolin::Gameplay::Units
