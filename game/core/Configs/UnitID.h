#pragma once
#include "game/core/Configs/UnitsBank.h"
#include "game/core/DataBanks/DataBankItemID.h"

namespace Tarvolin::Gameplay::Units {

/// A reference to a unit kind of UnitsBank, {"id": n}.
class UnitID : public DataBanks::DataBankItemID<UnitsBank, UnitConfig> {
public:
    using DataBankItemID::DataBankItemID;
};

}  // namespace Tarvolin::Gameplay::Units
