#pragma once
#include <string_view>

#include "game/core/Configs/BuildingConfig.h"
#include "game/core/DataBanks/DataBank.h"

namespace Tarvolin::Gameplay::Buildings {

/// The buildings a side can choose ("DataBanks/BuildingsBank").
class BuildingsBank : public DataBanks::DataBank<BuildingsBank, BuildingConfig> {
public:
    static constexpr std::string_view AssetName = "BuildingsBank";
};

}  // namespace Tarvolin::Gameplay::Buildings
