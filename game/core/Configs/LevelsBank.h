#pragma once
#include <string_view>

#include "game/core/DataBanks/DataBank.h"

namespace Tarvolin::Levels {

/// The item type, defined by the module it belongs to; include its header where items are read.
class LevelConfig;

/// The arenas' levels ("DataBanks/LevelsBank").
class LevelsBank : public DataBanks::DataBank<LevelsBank, LevelConfig> {
public:
    static constexpr std::string_view AssetName = "LevelsBank";
};

}  // namespace Tarvolin::Levels
