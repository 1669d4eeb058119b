#pragma once
#include "game/core/Configs/ECurrencyType.h"

namespace Engine {
class Fields;
}

namespace Tarvolin::Currencies {

/// An amount of one currency: a balance in the saved document, or a price in authored data.
struct CurrencyData {
    ECurrencyType Currency = ECurrencyType::Soft;
    int Amount = 0;

    CurrencyData() = default;
    CurrencyData(ECurrencyType currency, int amount) : Currency(currency), Amount(amount) {}

    /// Keys "Currency" (the type's number) and "Amount".
    void Reflect(Engine::Fields& fields);
    bool operator==(const CurrencyData&) const = default;
};

}  // namespace Tarvolin::Currencies
