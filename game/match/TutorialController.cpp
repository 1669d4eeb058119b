/*
 * Decides whether the scripted match applies from the saved progress and a parameter switch; the
 * progress pointer is tested first, so a missing document gives false before anything is read.
 */
#include "game/match/TutorialController.h"

#include "engine/routines/Wait.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"
#include "game/progress/PlayerProgress.h"

namespace Tarvolin::Gameplay {

bool TutorialController::IsMatchTutorialActive() {
    const Progress::PlayerProgress* progress = Global::PlayerProgress();
    return progress && !progress->IsMatchTutorialComplete() && !Global::GeneralParameters().DisableTutorials();
}

Engine::Routine TutorialController::TryToStartTutorial() { co_await Engine::NextFrame(); }

}  // namespace Tarvolin::Gameplay
