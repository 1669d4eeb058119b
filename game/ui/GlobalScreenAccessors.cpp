// The accessors of Global whose types belong to the screen framework.
#include "game/core/Global.h"
#include "game/flow/GameController.h"
#include "game/ui/UIController.h"

namespace Tarvolin {

Flow::GameController* Global::GameController() { return StaticSceneService<Flow::GameController>::Instance(); }

UI::UIController* Global::UIController() { return StaticSceneService<UI::UIController>::Instance(); }

}  // namespace Tarvolin
