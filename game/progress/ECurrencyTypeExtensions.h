#pragma once
#include "game/core/Configs/ECurrencyType.h"

namespace Tarvolin::Currencies {

/// One-line access to the balances of the loaded document (PlayerProgress::Instance().CurrenciesData()); each
/// operation behaves as the CurrencyManager operation of the same name.
class ECurrencyTypeExtensions {
public:
    [[nodiscard]] static int GetAmount(ECurrencyType currency);
    static void Add(ECurrencyType currency, int amount, bool refreshIndicators);
    [[nodiscard]] static bool TrySpend(ECurrencyType currency, int amount);
    static void Clear(ECurrencyType currency);
    /// The balance is at least `amount`; spends nothing.
    [[nodiscard]] static bool IsEnoughCurrency(ECurrencyType currency, int amount);
};

}  // namespace Tarvolin::Currencies
