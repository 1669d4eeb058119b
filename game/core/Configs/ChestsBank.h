#pragma once
#include <string_view>

#include "game/core/DataBanks/DataBank.h"

namespace Tarvolin::Meta::Chests {

/// The item type, defined by the module it belongs to; include its header where items are read.
class ChestConfig;

/// The kinds of chest ("DataBanks/ChestsBank").
class ChestsBank : public DataBanks::DataBank<ChestsBank, ChestConfig> {
public:
    static constexpr std::string_view AssetName = "ChestsBank";
};

}  // namespace Tarvolin::Meta::Chests
