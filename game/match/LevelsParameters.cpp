/*
 * Ties the arena list and the predefined matches to their stored field names, and limits both
 * multipliers to the range 0 to 100.
 */
#include "game/match/LevelsParameters.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"

namespace Tarvolin::Levels {

void LevelsParameters::MatchDifficultyParameters::Reflect(Engine::Fields& fields) {
    fields.Field("healthMultiplier", healthMultiplier, {0, 100});
    fields.Field("damageMultiplier", damageMultiplier, {0, 100});
    fields.Field("units", units);
}

void LevelsParameters::Reflect(Engine::Fields& fields) {
    fields.Field("levels", levels);
    fields.Field("predefinedMatches", predefinedMatches);
    // Names depend only on list position, so they are rebuilt after reading and skipped when
    // writing.
    if (!fields.IsReading()) return;
    for (size_t i = 0; i < predefinedMatches.size(); ++i)
        predefinedMatches[i].SetMatchName(fmt::format("Match {}", i + 1));
}

}  // namespace Tarvolin::Levels
