#pragma once
#include "game/core/Configs/ChestsBank.h"
#include "game/core/DataBanks/DataBankItemID.h"

namespace Tarvolin::Meta::Chests {

/// A reference to an item of ChestsBank, {"id": n}.
class ChestID : public DataBanks::DataBankItemID<ChestsBank, ChestConfig> {
public:
    using DataBankItemID::DataBankItemID;
};

}  // namespace Tarvolin::Meta::Chests
