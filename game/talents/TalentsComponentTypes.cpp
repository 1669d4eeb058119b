/*
 * Registers TalentsManager under the same string that its TypeName() returns, so the two must
 * change together.
 */
#include "game/talents/TalentsComponentTypes.h"

#include "engine/assets/ComponentTypes.h"
#include "game/talents/TalentsManager.h"

namespace Tarvolin::Talents {

void TalentsComponentTypes::Register() { Engine::ComponentTypes::Register<TalentsManager>("TalentsManager"); }

}  // namespace Tarvolin::Talents
