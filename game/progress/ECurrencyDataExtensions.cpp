/*
 * Lets a price that carries both a currency and an amount be checked in one call, by unpacking it.
 */
#include "game/progress/ECurrencyDataExtensions.h"

#include "game/progress/ECurrencyTypeExtensions.h"

namespace Tarvolin::Currencies {

bool ECurrencyDataExtensions::IsEnoughCurrency(const CurrencyData& price) {
    return ECurrencyTypeExtensions::IsEnoughCurrency(price.Currency, price.Amount);
}

}  // namespace Tarvolin::Currencies
