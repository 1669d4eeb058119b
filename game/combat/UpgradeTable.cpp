/*
 * Logs the upgrade levels that the header's table lookup refuses. An empty table passes -1 as
 * maxLevel, so its range reads "0 to -1".
 */
#include "game/combat/UpgradeTable.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Tarvolin::Gameplay::Units {

void ReportOutside(int level, int maxLevel, std::string_view unitName) {
    Engine::Log::Error("Unit", fmt::format("{}: upgrade level {} is outside upgradeParameters (0 to {}); its values are "
                                           "not applied",
                                           unitName, level, maxLevel));
}

}  // namespace Tarvolin::Gameplay::Units
