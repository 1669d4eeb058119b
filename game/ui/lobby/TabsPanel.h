#pragma once
#include "engine/core/Object.h"
#include "engine/routines/RoutineHandle.h"
#include "game/core/StaticSceneService.h"

namespace Engine {
class Fields;
class Routine;
}  // namespace Engine

namespace Tarvolin::Meta::UI::Tabs {

class TabButton;

/// The lobby's row of tab buttons, on the entity with their ToggleGroup; the one in use is Instance. It gives every
/// tab's name one font size, and presents the unlock of the tab a newly completed level opens: the other controls
/// are switched off meanwhile, a popup shows the feature until the player holds the pointer down, and its icon
/// flies into the tab, which then unlocks. Real time throughout.
class TabsPanel : public StaticSceneService<TabsPanel> {
public:
    static constexpr float UnlockDelay = 0.75f;
    static constexpr float FeatureShowSeconds = 1.5f;
    static constexpr float FeatureFadeSeconds = 1;
    static constexpr float FeatureFadeWait = 1.25f;
    static constexpr float IconFlightSeconds = 0.65f;
    /// The flight's arc, canvas units above the straight path.
    static constexpr float IconFlightHeight = 300;

    /// A completed level whose tab unlock has not been presented yet: set when a level's completion is recorded,
    /// cleared when the presentation's icon starts its flight. In memory only.
    static bool NewLevelComplete;

    [[nodiscard]] TabButton* LeaderboardButton() const { return leaderboardButton.Get(); }
    [[nodiscard]] TabButton* CardsButton() const { return cardsButton.Get(); }

    /// The presentation for the last tab (in hierarchy order) whose requiredLevel is the completed-levels count,
    /// when NewLevelComplete is set; a handle that reads as finished when there is nothing to present.
    Engine::RoutineHandle CheckForTabsUnlock();
    /// Presents the unlock of `tabToUnlock` (see above); `skipDelay` leaves out the pause before the popup.
    Engine::RoutineHandle UnlockTabFeature(TabButton& tabToUnlock, bool skipDelay);

    void OnFirstFrame() override;
    /// Gives the controls back when a presentation is cut short with the lobby.
    void OnDestroyed() override;
    /// "leaderboardButton", "cardsButton".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "TabsPanel"; }

private:
    Engine::Routine PresentUnlock(Engine::Ref<TabButton> tab, bool skipDelay);
    /// Every tab's name at the smallest size any of them needs.
    void UnifyNameSizes() const;

    Engine::Ref<TabButton> leaderboardButton;
    Engine::Ref<TabButton> cardsButton;
    bool presenting = false;
};

}  // namespace Tarvolin::Meta::UI::Tabs
