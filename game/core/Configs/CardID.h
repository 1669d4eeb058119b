#pragma once
#include "game/core/Configs/CardsBank.h"
#include "game/core/DataBanks/DataBankItemID.h"

namespace Tarvolin::Meta::Cards {

/// A reference to a card of CardsBank, {"id": n}.
class CardID : public DataBanks::DataBankItemID<CardsBank, CardConfig> {
public:
    using DataBankItemID::DataBankItemID;
};

}  // namespace Tarvolin::Meta::Cards
