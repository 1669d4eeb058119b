#include "game/combat/CombatComponentTypes.h"

#include "engine/assets/ComponentTypes.h"
#include "game/combat/DamageableBase.h"

namespace Tarvolin::Gameplay {

void CombatComponentTypes::Register() { Engine::ComponentTypes::Register<DamageableBase>("DamageableBase"); }

}  // namespace Tarvolin::Gameplay
