#pragma once
#include <vector>

#include "game/progress/CurrencyData.h"

namespace Tarvolin::Currencies {

/// The currency balances inside the saved document: at most one entry per currency, in the order each was first
/// touched. Every change saves the document and is announced on EventBus after the save, so listeners always
/// see a stored balance.
class CurrencyManager {
public:
    /// The balance of `currency`; a currency never touched gets an entry of 0, stored with the next save.
    [[nodiscard]] CurrencyData GetCurrencyData(ECurrencyType currency);
    [[nodiscard]] int GetAmount(ECurrencyType currency);
    /// Adds `amount` (of either sign, unchecked; the balance stops at the int limits instead of overflowing),
    /// saves, raises CurrencyAmountChanged and, when `refreshIndicators`, CurrencyIndicatorRefresh.
    void Add(ECurrencyType currency, int amount, bool refreshIndicators);
    /// When the balance is at least `amount`: subtracts it, saves, raises CurrencyAmountChanged and
    /// CurrencyIndicatorRefresh, and returns true. Otherwise changes and raises nothing and returns false; a
    /// negative amount is refused (logged), since spending it would create currency.
    [[nodiscard]] bool TrySpend(ECurrencyType currency, int amount);
    /// Sets the balance to 0 and saves; raises nothing.
    void Clear(ECurrencyType currency);

    void Reflect(Engine::Fields& fields);

private:
    /// The live entry; valid until an entry is added.
    CurrencyData& Entry(ECurrencyType currency);

    std::vector<CurrencyData> currencyDatas;
};

}  // namespace Tarvolin::Currencies
