#pragma once
#include "game/core/Configs/LevelsBank.h"
#include "game/core/DataBanks/DataBankItemID.h"

namespace Tarvolin::Levels {

/// A reference to an item of LevelsBank, {"id": n}.
class LevelID : public DataBanks::DataBankItemID<LevelsBank, LevelConfig> {
public:
    using DataBankItemID::DataBankItemID;
};

}  // namespace Tarvolin::Levels
