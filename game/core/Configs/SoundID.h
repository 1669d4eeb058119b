#pragma once
#include "game/core/Configs/SoundBank.h"
#include "game/core/DataBanks/DataBankItemID.h"

namespace Tarvolin {

/// A reference to an item of SoundBank, {"id": n}.
class SoundID : public DataBanks::DataBankItemID<SoundBank, SoundConfig> {
public:
    using DataBankItemID::DataBankItemID;
};

}  // namespace Tarvolin
