/*
 * Draws a uniform integer between two bounds that Reflect exposes as the fields "Min" and "Max".
 */
#include "game/core/IntRange.h"

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"

namespace Tarvolin {

int IntRange::GetRandom() const { return Engine::Random::RangeInclusive(Min, Max); }

void IntRange::Reflect(Engine::Fields& fields) {
    fields.Field("Min", Min);
    fields.Field("Max", Max);
}

}  // namespace Tarvolin
