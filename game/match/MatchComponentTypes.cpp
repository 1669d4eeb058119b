#include "game/match/MatchComponentTypes.h"

#include "engine/assets/ComponentTypes.h"
#include "game/match/Level.h"

namespace Tarvolin::Gameplay {

void MatchComponentTypes::Register() { Engine::ComponentTypes::Register<Level>("Level"); }

}  // namespace Tarvolin::Gameplay
