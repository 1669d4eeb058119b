#pragma once
#include "engine/routines/Routine.h"
#include "game/core/StaticSceneService.h"

namespace Tarvolin::Gameplay {

/// Whether the scripted first match is due, and the lobby's tutorial step. Lives in the gameplay scene; it keeps
/// no state of its own: the completion mark is the saved document's.
class TutorialController : public StaticSceneService<TutorialController> {
public:
    /// True while the saved document has not marked the first-match tutorial complete and
    /// GeneralParameters::DisableTutorials is off. False without a saved document (nothing to mark it in).
    [[nodiscard]] static bool IsMatchTutorialActive();
    /// The lobby's tutorial step: it has nothing to show yet, so it waits one frame and ends.
    [[nodiscard]] Engine::Routine TryToStartTutorial();

    [[nodiscard]] const char* TypeName() const override { return "TutorialController"; }
};

}  // namespace Tarvolin::Gameplay
