#pragma once
#include <cstdint>

namespace Tarvolin::UI {

/// How a floating combat text is shown: plain, a critical hit (doubled and red) or a heal (green).
enum class CombatTextType : int32_t { Default = 0, Critical = 1, Heal = 2 };

}  // namespace Tarvolin::UI
