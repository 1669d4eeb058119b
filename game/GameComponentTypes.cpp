/*
 * Gathers the game's component registrations behind one call that runs each folder's own list in
 * turn.
 */
#include "game/GameComponentTypes.h"

#include "game/combat/CombatComponentTypes.h"
#include "game/core/CoreComponentTypes.h"
#include "game/debug/DebugMenuTypes.h"
#include "game/debug/SandboxTypes.h"
#include "game/fx/FxComponentTypes.h"
#include "game/match/MatchComponentTypes.h"
#include "game/talents/TalentsComponentTypes.h"
#include "game/ui/UIComponentTypes.h"
#include "game/ui/iap/IAPComponentTypes.h"
#include "game/ui/chests/ChestsComponentTypes.h"
#include "game/ui/talents/TalentsUIComponentTypes.h"

namespace Tarvolin {

// A new folder's list takes effect only once it is called from here or from one of these lists.
// The sandbox and debug menu types are registered like the rest, with no condition around them in
// this function.
void GameComponentTypes::Register() {
    CoreComponentTypes::Register();
    UI::UIComponentTypes::Register();
    UI::IAP::IAPComponentTypes::Register();
    Gameplay::CombatComponentTypes::Register();
    Gameplay::MatchComponentTypes::Register();
    FxComponentTypes::Register();
    Debug::SandboxTypes::Register();
    Meta::Chests::ChestsComponentTypes::Register();
    DebugUtilities::DebugMenuTypes::Register();
    Talents::TalentsComponentTypes::Register();
    Talents::TalentsUIComponentTypes::Register();
}

}  // namespace Tarvolin
