#pragma once
#include <string_view>

#include "game/core/DataBanks/DataBank.h"

namespace Tarvolin::IAP {

/// The item type, defined by the module it belongs to; include its header where items are read.
class IAPConfig;

/// The store items ("DataBanks/IAPBank").
class IAPBank : public DataBanks::DataBank<IAPBank, IAPConfig> {
public:
    static constexpr std::string_view AssetName = "IAPBank";
};

}  // namespace Tarvolin::IAP
