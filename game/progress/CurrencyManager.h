#pragma once
#include <vector>

#include "game/progress/CurrencyData.h"

namespace Tarvolin::Progress {
class PlayerProgress;
}

namespace Tarvolin::Currencies {

/// The currency balances inside the saved document: at most one entry per currency, in the order each was first
/// touched. Every change marks the owning document changed and is announced on EventBus after that, so a
/// listener that flushes the document stores the new balance.
class CurrencyManager {
public:
    /// Changes are saved through `owner`, the document that holds these balances and outlives them.
    explicit CurrencyManager(Progress::PlayerProgress& owner) : owner(owner) {}

    /// The balance of `currency`; a currency never touched gets an entry of 0, stored with the next save.
    [[nodiscard]] CurrencyData GetCurrencyData(ECurrencyType currency);
    [[nodiscard]] int GetAmount(ECurrencyType currency);
    /// Adds `amount` (of either sign, unchecked; the balance stops at the int limits instead of overflowing),
    /// marks the document changed, raises CurrencyAmountChanged and, when `refreshIndicators`, CurrencyIndicatorRefresh.
    void Add(ECurrencyType currency, int amount, bool refreshIndicators);
    /// When the balance is at least `amount`: subtracts it, marks the document changed, raises CurrencyAmountChanged and
    /// CurrencyIndicatorRefresh, and returns true. Otherwise changes and raises nothing and returns false; a
    /// negative amount is refused (logged), since spending it would create currency.
    [[nodiscard]] bool TrySpend(ECurrencyType currency, int amount);
    /// Sets the balance to 0 and marks the document changed; raises nothing.
    void Clear(ECurrencyType currency);

    void Reflect(Engine::Fields& fields);

private:
    /// The live entry; valid until an entry is added.
    CurrencyData& Entry(ECurrencyType currency);

    Progress::PlayerProgress& owner;
    std::vector<CurrencyData> currencyDatas;
};

}  // namespace Tarvolin::Currencies
