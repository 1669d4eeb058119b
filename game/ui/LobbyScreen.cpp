/*
 * Raises OnEnterLobbyScene from the lobby window's first-frame hook.
 */
#include "game/ui/lobby/LobbyScreen.h"

#include "game/core/EventBus.h"

namespace Tarvolin::UI {

void LobbyScreen::OnFirstFrame() { EventBus::OnEnterLobbyScene.Raise(); }

}  // namespace Tarvolin::UI
