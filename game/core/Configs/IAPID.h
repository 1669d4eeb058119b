#pragma once
#include "game/core/Configs/IAPBank.h"
#include "game/core/DataBanks/DataBankItemID.h"

namespace Tarvolin::IAP {

/// A reference to an item of IAPBank, {"id": n}.
class IAPID : public DataBanks::DataBankItemID<IAPBank, IAPConfig> {
public:
    using DataBankItemID::DataBankItemID;
};

}  // namespace Tarvolin::IAP
