/*
 * Changes currency balances in a fixed order: find or create the entry, alter the amount, mark the
 * document changed, then raise the events. Add stops at the int limits, while TrySpend refuses
 * what the balance cannot cover. Clear skips the events.
 */
#include "game/progress/CurrencyManager.h"

#include <fmt/format.h>

#include <limits>

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "game/core/EventBus.h"
#include "game/progress/PlayerProgress.h"

namespace Tarvolin::Currencies {
namespace {
// Listeners get a copy: one that touches a new currency grows the list and would move the live entry.
void Announce(const CurrencyData& entry, bool refreshIndicators) {
    CurrencyData changed = entry;
    EventBus::CurrencyAmountChanged.Raise(changed);
    if (refreshIndicators) EventBus::CurrencyIndicatorRefresh.Raise(changed.Currency);
}

int SaturatingAdd(int balance, int amount) {
    int sum = 0;
    if (!__builtin_add_overflow(balance, amount, &sum)) return sum;
    // Overflow needs both operands to have the same sign, so the sign of `amount` tells which
    // limit was crossed: 2147483640 plus 10 gives 2147483647.
    return amount > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}
}  // namespace

CurrencyData& CurrencyManager::Entry(ECurrencyType currency) {
    for (auto& data : currencyDatas)
        if (data.Currency == currency) return data;
    // Growing the vector can move its entries, so a reference from an earlier call must not be
    // kept across a call for a new currency.
    return currencyDatas.emplace_back(currency, 0);
}

CurrencyData CurrencyManager::GetCurrencyData(ECurrencyType currency) { return Entry(currency); }

int CurrencyManager::GetAmount(ECurrencyType currency) { return Entry(currency).Amount; }

void CurrencyManager::Add(ECurrencyType currency, int amount, bool refreshIndicators) {
    CurrencyData& entry = Entry(currency);
    entry.Amount = SaturatingAdd(entry.Amount, amount);
    owner.MarkChanged();
    Announce(entry, refreshIndicators);
}

bool CurrencyManager::TrySpend(ECurrencyType currency, int amount) {
    if (amount < 0) {
        Engine::Log::Error("CurrencyManager", fmt::format("refused to spend a negative amount ({}) of currency {}",
                                                          amount, static_cast<int>(currency)));
        return false;
    }
    CurrencyData& entry = Entry(currency);
    if (entry.Amount < amount) return false;
    // Here `amount` lies between 0 and the balance, so the subtraction can neither overflow nor go
    // below 0.
    entry.Amount -= amount;
    owner.MarkChanged();
    Announce(entry, true);
    return true;
}

void CurrencyManager::Clear(ECurrencyType currency) {
    Entry(currency).Amount = 0;
    owner.MarkChanged();
}

void CurrencyManager::Reflect(Engine::Fields& fields) { fields.Field("currencyDatas", currencyDatas); }

}  // namespace Tarvolin::Currencies
