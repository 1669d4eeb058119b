#pragma once
#include <cstdint>

namespace Tarvolin::IAP {

/// What kind of offer a store item is; authored by number, so the values never change. Only Reward grants
/// anything (the item's rewards); the other kinds are sold but give nothing yet.
enum class EIAPRewardType : int32_t {
    Offer = 0,
    Reward = 1,
    Booster = 2,
    ExtraCash = 3,
    RemoveAds = 4,
    Manager = 5,
    Workers = 6,
    PiggyBank = 7,
};

}  // namespace Tarvolin::IAP
