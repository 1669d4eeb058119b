/*
 * Passes the requested scale straight to the engine's clock, unclamped.
 */
#include "game/flow/TimeController.h"

#include "engine/time/Time.h"

namespace Tarvolin::System {

void TimeController::ChangeTimeScale(float value) { Engine::Time::SetTimeScale(value); }

}  // namespace Tarvolin::System
