/*
 * Hands both members of a currency amount to Engine::Fields under their stored keys.
 */
#include "game/progress/CurrencyData.h"

#include "engine/assets/Fields.h"

namespace Tarvolin::Currencies {

void CurrencyData::Reflect(Engine::Fields& fields) {
    fields.Field("Currency", Currency);
    fields.Field("Amount", Amount);
}

}  // namespace Tarvolin::Currencies
