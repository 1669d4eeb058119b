/*
 * Counts quick presses of a hidden button and opens the debug menu when there are enough. With the
 * development aids off, OnCreated returns before subscribing, so presses are not counted.
 */
#include "game/debug/DebugMenuController.h"

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/core/Development.h"

namespace Tarvolin::DebugUtilities {

void DebugMenuController::Reflect(Engine::Fields& fields) {
    fields.Field("debugMenuButton", debugMenuButton);
    fields.Field("debugMenuObject", debugMenuObject);
}

void DebugMenuController::OnCreated() {
    if (!Development::IsEnabled()) {
        GetEntity().Activate(false);
        return;
    }
    if (debugMenuButton) clickSubscription = debugMenuButton->Clicked.Add([this] { OnDebugMenuButtonClicked(); });
}

void DebugMenuController::OnDebugMenuButtonClicked() {
    double now = Engine::Time::TimeSinceStart();
    // A late press starts a new series and counts as its first. A gap of exactly 0.5 seconds still
    // continues the old one.
    if (now - debugMenuButtonLastClickTime > DebugMenuButtonMinClicksInterval) debugMenuButtonClicks = 0;
    debugMenuButtonLastClickTime = now;
    if (++debugMenuButtonClicks >= DebugMenuButtonClicksToShowMenu) {
        ShowDebugMenu();
        // Starting from zero makes the next opening need a full series again.
        debugMenuButtonClicks = 0;
    }
}

void DebugMenuController::ShowDebugMenu() {
    if (debugMenuObject) debugMenuObject->Activate(true);
}

}  // namespace Tarvolin::DebugUtilities
