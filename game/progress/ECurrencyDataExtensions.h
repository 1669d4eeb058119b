#pragma once
#include "game/progress/CurrencyData.h"

namespace Tarvolin::Currencies {

class ECurrencyDataExtensions {
public:
    /// The loaded document's balance of the price's currency is at least its amount; spends nothing.
    [[nodiscard]] static bool IsEnoughCurrency(const CurrencyData& price);
};

}  // namespace Tarvolin::Currencies
