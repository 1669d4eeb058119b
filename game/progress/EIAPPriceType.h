#pragma once
#include <cstdint>

namespace Tarvolin::IAP {

/// How a store item is paid; authored by number, so the values never change.
enum class EIAPPriceType : int32_t {
    /// Real money, through the app store.
    Real = 0,
    /// The game's Hard currency.
    Hard = 1,
};

}  // namespace Tarvolin::IAP
