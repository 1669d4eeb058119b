/*
 * Counts quick presses and finishes the opening chest when enough have come in a row. Each press
 * short of the goal restarts a timer that clears the count.
 */
#include "game/ui/chests/OpenChestCheatButton.h"

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Routines.h"
#include "engine/routines/Wait.h"
#include "engine/ui/Button.h"
#include "game/core/Development.h"
#include "game/core/Global.h"
#include "game/progress/PlayerProgress.h"

namespace Tarvolin::Meta::Chests {

void OpenChestCheatButton::Reflect(Engine::Fields& fields) {
    fields.Field("button", button);
    fields.Field("requiredPressCount", requiredPressCount);
    fields.Field("resetTime", resetTime);
}

void OpenChestCheatButton::OnCreated() {
    if (!Development::IsEnabled()) {
        GetEntity().Activate(false);
        return;
    }
    if (!button) button = GetEntity().Find<Engine::Button>();
    if (button) pressSubscription = button->Clicked.Add([this] { Press(); });
}

void OpenChestCheatButton::Press() {
    ++pressCount;
    // The earlier timer has to go first, or it would clear the count in the middle of a series.
    // With a count of 5, presses one to four each start a new timer; the fifth starts none and
    // zeroes the count itself.
    Engine::StopRoutine(reset);
    if (pressCount < requiredPressCount) {
        reset = Engine::StartRoutine(*this, ResetLater());
        return;
    }
    pressCount = 0;
    if (Progress::PlayerProgress* progress = Global::PlayerProgress()) progress->ChestsData().ForceFinishChestOpening();
}

Engine::Routine OpenChestCheatButton::ResetLater() {
    co_await Engine::WaitRealSeconds(resetTime);
    pressCount = 0;
}

}  // namespace Tarvolin::Meta::Chests
