/*
 * Hands the list of first chests to Engine::Fields under its authored key.
 */
#include "game/progress/ChestsParameters.h"

#include "engine/assets/Fields.h"

namespace Tarvolin::Meta::Chests {

void ChestsParameters::Reflect(Engine::Fields& fields) { fields.Field("predefinedChests", predefinedChests); }

}  // namespace Tarvolin::Meta::Chests
