#pragma once
#include <cstdint>

namespace Tarvolin::Currencies {

/// The game's currencies; stored in the saved document by number, so the values never change.
enum class ECurrencyType : int32_t { Soft = 0, Hard = 1, Card = 2 };

}  // namespace Tarvolin::Currencies
