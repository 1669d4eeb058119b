#pragma once
#include <array>
#include <span>
#include <string_view>

namespace Tarvolin::Talents {

/// What a talent improves. The numbers are stored in authored data; keep them.
enum class ETalentType { Health = 0, CharacterDamage = 1, WeaponsDamage = 2, Reward = 3 };

/// The authored names, value i naming ETalentType i.
[[nodiscard]] inline std::span<const std::string_view> EnumNames(ETalentType) {
    static constexpr std::array<std::string_view, 4> names{"Health", "CharacterDamage", "WeaponsDamage", "Reward"};
    return names;
}

}  // namespace Tarvolin::Talents
