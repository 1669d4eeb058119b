#pragma once
#include "engine/assets/TemplateRef.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {
class Entity;
class Fields;
class Image;
class Text;
class Toggle;
class UiGroup;
}  // namespace Engine

namespace Tarvolin::Meta::UI::Tabs {

/// One tab of the lobby's bottom row, on a Toggle of the tabs' ToggleGroup. Selected, it raises its icon, shows its
/// name and has the lobby show its panel (none clears the panel area); a tab needs `requiredLevel` completed levels
/// before it can be chosen, and stays locked on the level that unlocks it until that unlock has been presented.
/// Its looks animate over SelectSeconds of real time.
class TabButton : public Engine::Component {
public:
    static constexpr float SelectSeconds = 0.25f;
    static constexpr float DeselectScaleSeconds = 0.2f;
    /// The selected look's scale, as a share of its own, while the tab is not selected.
    static constexpr float DeselectedGroupScale = 0.65f;

    /// Raised after the tab's panel was asked for.
    Engine::Event<> OnPanelShow;

    [[nodiscard]] Engine::Toggle* Toggle() const { return toggle.Get(); }
    [[nodiscard]] Engine::Image* Icon() const { return icon.Get(); }
    [[nodiscard]] Engine::Text* NameText() const { return text.Get(); }
    [[nodiscard]] int RequiredLevel() const { return requiredLevel; }
    [[nodiscard]] bool IsSelected() const { return isSelected; }

    /// No level needed, every tab unlocked for development, more levels completed than needed, or exactly as many
    /// with no unlock waiting to be presented (TabsPanel::NewLevelComplete).
    [[nodiscard]] virtual bool IsUnlocked() const;
    /// The toggle's value change: the selected look (with its feedback) when turned on, the default one when off.
    void ChangeState(bool isOn);
    /// Interactable with the default look.
    void Unlock();
    /// Not interactable with the locked look.
    void SetAsLocked();
    /// Turns the toggle on when it is off and interactable.
    void ForceSelect();
    /// Locks the tab when it is not unlocked.
    void CheckIfLocked();

    void AddRequiredComponents(Engine::Entity& entity) override;
    void OnCreated() override;
    void OnFirstFrame() override;
    /// "defaultState", "lockedState", "requiredLevel", "panelTemplate", "selectedGroup", "icon", "text",
    /// "selectedScale", "selectedYOffset" (canvas units).
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "TabButton"; }

private:
    void SetSelectedState(bool playSound);
    void SetDefaultState();

    Engine::Ref<Engine::Entity> defaultState;
    Engine::Ref<Engine::Entity> lockedState;
    int requiredLevel = 0;
    Engine::TemplateRef panelTemplate;
    Engine::Ref<Engine::UiGroup> selectedGroup;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> text;
    float selectedScale = 1.2f;
    float selectedYOffset = 30;

    Engine::Ref<Engine::Toggle> toggle;
    Engine::Vector2 iconRestingOffset;
    Engine::Vector3 iconRestingScale{1, 1, 1};
    Engine::Vector3 selectedGroupScale{1, 1, 1};
    bool isSelected = false;
    Engine::Subscription toggleSubscription;
};

}  // namespace Tarvolin::Meta::UI::Tabs
