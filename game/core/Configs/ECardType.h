#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace Tarvolin::Meta::Cards {

/// What choosing a card does.
enum class ECardType : int32_t {
    UnitSpawn = 0,            ///< places units of its kind
    UnitDoubler = 1,          ///< doubles the units of its kind
    ConstructionUpgrade = 2,  ///< upgrades the side's building
    UnitUpgrade = 3,          ///< upgrades every unit of its kind
};

/// Lets authored data name the type ("UnitSpawn") as well as number it.
inline std::span<const std::string_view> EnumNames(ECardType) {
    static constexpr std::array<std::string_view, 4> names{"UnitSpawn", "UnitDoubler", "ConstructionUpgrade",
                                                           "UnitUpgrade"};
    return names;
}

}  // namespace Tarvolin::Meta::Cards
