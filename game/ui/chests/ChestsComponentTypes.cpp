/*
 * Pairs each of the five chest components with the name it is registered under in
 * Engine::ComponentTypes. A new chest component needs its own line in Register before a template
 * can name it.
 */
#include "game/ui/chests/ChestsComponentTypes.h"

#include "engine/assets/ComponentTypes.h"
#include "game/ui/chests/ChestButton.h"
#include "game/ui/chests/ChestPopup.h"
#include "game/ui/chests/ChestRewardPopup.h"
#include "game/ui/chests/ChestsPanel.h"
#include "game/ui/chests/OpenChestCheatButton.h"

namespace Tarvolin::Meta::Chests {

void ChestsComponentTypes::Register() {
    Engine::ComponentTypes::Register<ChestsPanel>("ChestsPanel");
    Engine::ComponentTypes::Register<ChestButton>("ChestButton");
    Engine::ComponentTypes::Register<ChestPopup>("ChestPopup");
    Engine::ComponentTypes::Register<ChestRewardPopup>("ChestRewardPopup");
    Engine::ComponentTypes::Register<OpenChestCheatButton>("OpenChestCheatButton");
}

}  // namespace Tarvolin::Meta::Chests
