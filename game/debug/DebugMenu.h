#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"

namespace Engine {
class Button;
class Fields;
class Text;
}  // namespace Engine

namespace Tarvolin::DebugUtilities {

/// The developer menu's buttons. The level switches and currency cheats change the loaded PlayerProgress, the
/// saved document itself, so what they do stays after the run. Switching the level reloads the gameplay scene
/// (paused until it is loaded) through the GameController; without one the level is stored and nothing loads.
class DebugMenu final : public Engine::Component {
public:
    static constexpr int SoftCheatAmount = 1000;
    static constexpr int HardCheatAmount = 50;

    void OnCloseButtonClicked();
    void OnSwitchFPSWidgetButtonClicked();
    /// Counts every arena of LevelsParameters as completed.
    void OnUnlockAllLevelsButtonClicked();
    /// The label says what a press of the frame-rate switch will do.
    void RefreshSwitchFPSWidgetButtonText();
    /// The next level, counted completed when it was not yet reached.
    void NextLevel();
    /// The level before, never below the first.
    void PreviousLevel();
    void Plus1000();
    void PlusGem();

    /// Wires the buttons and sets the frame-rate switch's label.
    void OnCreated() override;
    /// Shows the stored level each time the menu opens.
    void OnActivated() override;
    /// "closeButton", "switchFPSWidgetButton", "unlockAllLevelsButton", "nextLevelButton", "previousLevelButton",
    /// "plus1000Button", "plusGemButton", "switchFPSWidgetText", "levelText".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "DebugMenu"; }

private:
    void RefreshLevelText();
    void ReloadGameplay();

    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Button> switchFPSWidgetButton;
    Engine::Ref<Engine::Button> unlockAllLevelsButton;
    Engine::Ref<Engine::Button> nextLevelButton;
    Engine::Ref<Engine::Button> previousLevelButton;
    Engine::Ref<Engine::Button> plus1000Button;
    Engine::Ref<Engine::Button> plusGemButton;
    Engine::Ref<Engine::Text> switchFPSWidgetText;
    Engine::Ref<Engine::Text> levelText;
    std::vector<Engine::Subscription> subscriptions;
};

}  // namespace Tarvolin::DebugUtilities
