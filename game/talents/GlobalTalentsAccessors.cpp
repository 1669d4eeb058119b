// The accessors of Global whose types belong to the talents.
#include "game/core/Global.h"
#include "game/talents/TalentsManager.h"

namespace Tarvolin {

Talents::TalentsManager* Global::TalentsManager() { return StaticSceneService<Talents::TalentsManager>::Instance(); }

}  // namespace Tarvolin
