/*
 * Links a toggle to the player's saved vibration setting, read for the initial state and written
 * on each change.
 */
#include "game/ui/lobby/HapticToggle.h"

#include "game/progress/PlayerProgress.h"

namespace Tarvolin::UI {

void HapticToggle::SubscribeOnStateChange() {
    // Looks the document up at each change, so one loaded after subscribing is used too.
    stateSubscription = OnStateChange.Add([](bool on) {
        if (Progress::PlayerProgress::HasInstance()) Progress::PlayerProgress::Instance().SetVibrationEnabled(on);
    });
}

bool HapticToggle::GetInitialState() {
    return Progress::PlayerProgress::HasInstance() && Progress::PlayerProgress::Instance().IsVibrationEnabled();
}

}  // namespace Tarvolin::UI
