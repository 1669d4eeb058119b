#pragma once
#include <string_view>

#include "game/core/DataBanks/DataBank.h"

namespace Tarvolin {

/// The item type, defined by the module it belongs to; include its header where items are read.
class SoundConfig;

/// The sound items ("DataBanks/SoundBank").
class SoundBank : public DataBanks::DataBank<SoundBank, SoundConfig> {
public:
    static constexpr std::string_view AssetName = "SoundBank";
};

}  // namespace Tarvolin
