#pragma once
#include "game/core/Configs/BuildingsBank.h"
#include "game/core/DataBanks/DataBankItemID.h"

namespace Tarvolin::Gameplay::Buildings {

/// A reference to a building of BuildingsBank, {"id": n}.
class BuildingID : public DataBanks::DataBankItemID<BuildingsBank, BuildingConfig> {
public:
    using DataBankItemID::DataBankItemID;
};

}  // namespace Tarvolin::Gameplay::Buildings
