#pragma once
#include <string_view>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Object.h"
#include "game/core/LocalizationID.h"
#include "game/ui/UIScreenBase.h"

namespace Engine {
class Button;
class Entity;
class Fields;
class PageCarousel;
class Routine;
class Text;
class UiRect;
}  // namespace Engine
namespace Tarvolin::Meta::UI::Tabs {
class LobbyTabPanel;
}

namespace Tarvolin::UI {

class PurchaseButton;

/// The screen between matches: a carousel with one card per arena of LevelsParameters, the find-match button for
/// the arena in view (with its access price until that is bought) or the locked-arena notice, the tab panels over
/// the carousel, the settings button, and a notice when progress is not being saved. Needs the loaded
/// PlayerProgress.
///
/// The find-match button carries the PurchaseButton before the PlayButton, so a click first buys the arena's access
/// and stores it as the current level (PurchaseAccessToArena), and then the PlayButton starts the match search for
/// that level.
class LobbyScreen final : public UIScreenBase {
public:
    static constexpr std::string_view ClassName = "LobbyScreen";

    /// The arena in view (0-based index into LevelsParameters' levels).
    [[nodiscard]] int SelectedLevel() const { return selectedLevel; }
    /// The open tab panel; null when the open tab has none.
    [[nodiscard]] Meta::UI::Tabs::LobbyTabPanel* ActivePanel() const { return activePanel.Get(); }

    /// Selects arena `levelNumber` (an arena just unlocked), stores it as the current level and scrolls to it.
    /// A number outside the arenas is logged and ignored.
    void SelectArena(int levelNumber);
    /// The find-match purchase: stores the arena in view as the current level and records its access as bought.
    void PurchaseAccessToArena();
    /// Hides the open panel and opens one from `panelTemplate` under the panel area; an unset template leaves
    /// the area empty. A template that cannot be read is logged and leaves it empty too.
    void ShowPanel(const Engine::TemplateRef& panelTemplate);
    /// What the carousel shows when arena `levelIndex` comes to rest in view.
    void OnLevelSelected(int levelIndex);

    /// Shows the save-problem notice when saving is disabled, wires the buttons, raises
    /// EventBus::OnEnterLobbyScene, makes the arena cards and starts the scroll to the current level.
    void OnFirstFrame() override;
    /// The first lobby of the run logs how long the process took to reach a lobby that takes the pointer.
    void OnShown() override;
    /// "settingsButton", "levelUIContainerTemplate", "levelsRoot", "panelsRoot", "scrollView", "findMatchButton",
    /// "findMatchPurchaseButton", "costLabel", "lockedArenaButton", "unlockTextID", "unlockText",
    /// "saveProblemNotice", "saveProblemText".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return ClassName.data(); }

private:
    [[nodiscard]] static int LevelsCount();
    /// Shows the find-match button, stores the arena in view as the current level and clears the price.
    void SelectArena();
    void ShowFindMatch(bool show);
    void CreateArenaCards();
    Engine::Routine ScrollToCurrentLevel();
    void ShowSaveProblem();

    Engine::Ref<Engine::Button> settingsButton;
    Engine::TemplateRef levelUIContainerTemplate;
    Engine::Ref<Engine::UiRect> levelsRoot;
    Engine::Ref<Engine::UiRect> panelsRoot;
    Engine::Ref<Engine::PageCarousel> scrollView;
    Engine::Ref<Engine::Entity> findMatchButton;
    Engine::Ref<PurchaseButton> findMatchPurchaseButton;
    Engine::Ref<Engine::Entity> costLabel;
    Engine::Ref<Engine::Entity> lockedArenaButton;
    LocalizationID unlockTextID;
    Engine::Ref<Engine::Text> unlockText;
    Engine::Ref<Engine::UiRect> saveProblemNotice;
    Engine::Ref<Engine::Text> saveProblemText;

    int selectedLevel = 0;
    Engine::Ref<Meta::UI::Tabs::LobbyTabPanel> activePanel;
    Engine::Subscription settingsSubscription;
    Engine::Subscription purchaseSubscription;
    Engine::Subscription arenaUnlockSubscription;
    Engine::Subscription pageSubscription;
};

}  // namespace Tarvolin::UI
