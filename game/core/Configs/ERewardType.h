#pragma once
#include <cstdint>

namespace Tarvolin::Rewards {

/// What a reward grants; stored by number, so the values never change.
enum class ERewardType : int32_t { Currency = 0, Card = 1, Chest = 2, PlayerXP = 3 };

}  // namespace Tarvolin::Rewards
