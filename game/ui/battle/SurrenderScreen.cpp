/*
 * Hides the panel when a fight finishes or Continue is called directly; the IsHidden check makes a
 * repeated call do nothing.
 */
#include "game/ui/battle/SurrenderScreen.h"

#include "engine/core/Log.h"
#include "game/core/EventBus.h"

namespace Tarvolin::UI {

void SurrenderScreen::OnFirstFrame() {
    gameFinishedSubscription = EventBus::GameFinished.Add([this] { Continue(); });
}

void SurrenderScreen::Continue() {
    if (!IsHidden()) Hide();
}

void SurrenderScreen::LeaveGameplay() {
    Engine::Log::Info("SurrenderScreen", "Not implemented yet: leaving gameplay from surrender screen");
}

}  // namespace Tarvolin::UI
