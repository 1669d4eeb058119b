/*
 * Forwards each currency call to the balances inside the loaded progress document, so a document
 * must be loaded before any of these is called.
 */
#include "game/progress/ECurrencyTypeExtensions.h"

#include "game/progress/PlayerProgress.h"

namespace Tarvolin::Currencies {
namespace {
// Looked up on every call instead of being kept, because a reload replaces the document and a
// stored reference would dangle.
CurrencyManager& Balances() { return Progress::PlayerProgress::Instance().CurrenciesData(); }
}  // namespace

int ECurrencyTypeExtensions::GetAmount(ECurrencyType currency) { return Balances().GetAmount(currency); }

void ECurrencyTypeExtensions::Add(ECurrencyType currency, int amount, bool refreshIndicators) {
    Balances().Add(currency, amount, refreshIndicators);
}

bool ECurrencyTypeExtensions::TrySpend(ECurrencyType currency, int amount) {
    return Balances().TrySpend(currency, amount);
}

void ECurrencyTypeExtensions::Clear(ECurrencyType currency) { Balances().Clear(currency); }

bool ECurrencyTypeExtensions::IsEnoughCurrency(ECurrencyType currency, int amount) {
    return GetAmount(currency) >= amount;
}

}  // namespace Tarvolin::Currencies
