#pragma once
#include "engine/core/Component.h"

namespace Engine {
class Routine;
}

namespace Tarvolin::Meta {

/// Runs the lobby's presentations when the lobby opens, each after the one before has ended: the tutorial's lobby
/// step (TutorialController::TryToStartTutorial, when the scene has the controller), the rewards waiting
/// in the saved document (RewardScreen), the unlock of a tab a completed level opened, and the unit cards the last
/// match won (UI::LevelCompletedScreen::NewUnits, emptied afterwards). A step with nothing to show is skipped; a
/// window that cannot open is logged and its step skipped, so the lobby is never left waiting.
class LobbyController : public Engine::Component {
public:
    void OnFirstFrame() override;
    [[nodiscard]] const char* TypeName() const override { return "LobbyController"; }

private:
    Engine::Routine PresentationSequence();
    Engine::Routine PresentPendingRewards();
    Engine::Routine PresentNewUnits();
};

}  // namespace Tarvolin::Meta
