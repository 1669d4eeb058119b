#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/ui/cards/CardProgressView.h"

namespace Engine {
class Button;
class Entity;
class Fields;
class Image;
class Text;
class Toggle;
}  // namespace Engine

namespace Tarvolin::Meta::Cards {

class CardConfig;
class CardsTabPanel;

/// One card of the cards tab's grid, on a Toggle of the grid's ToggleGroup, or a still picture of a card (preview
/// mode: picture, name and rarity only, not selectable). In the grid it shows the card's level and progress, a "new"
/// label until the card has first been put in the deck, and hides itself while the card is in the deck. Selected,
/// it opens its upgrade and equip buttons over its neighbours. Needs the loaded PlayerProgress.
class CollectionCard final : public Engine::Component {
public:
    static constexpr float SelectSeconds = 0.15f;
    static constexpr float DeselectSeconds = 0.1f;

    /// The card shown; null before Initialize.
    [[nodiscard]] const CardConfig* Config() const { return config; }
    [[nodiscard]] Engine::Entity* NewLabel() const { return newLabel.Get(); }
    [[nodiscard]] Engine::Button* UpgradeButton() const { return upgradeButton.Get(); }
    [[nodiscard]] Engine::Button* EquipButton() const { return equipButton.Get(); }
    [[nodiscard]] Engine::Toggle* Toggle() const { return toggle.Get(); }
    [[nodiscard]] const CardProgressView& Progress() const { return progress; }

    /// Shows `card`; in preview mode only its picture, name and rarity. A grid card listens to the collection from
    /// here on (once, however often it is initialised).
    void Initialize(const CardConfig& card, bool previewMode);
    /// Owned: the default look with level, progress and "new" label; not owned: the inactive look.
    void UpdateState();
    /// Hidden while the card is in the deck.
    void ToggleEquippedState();
    /// The toggle's change: opens or closes the selected look with its buttons.
    void ToggleSelectedState(bool isOn);
    void ClickUpgradeButton();
    void ClickEquipButton();

    void AddRequiredComponents(Engine::Entity& entity) override;
    void OnCreated() override;
    /// "rarityImage", "defaultState", "inactiveState", "icon", "nameText", "levelGroup", "progressGroup", "newLabel",
    /// "selectedState", "selectedStateBackground", "upgradeButton", "equipButton" and the progress parts
    /// (CardProgressView).
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "CollectionCard"; }

private:
    void RefreshNewLabel() const;

    Engine::Ref<Engine::Image> rarityImage;
    Engine::Ref<Engine::Entity> defaultState;
    Engine::Ref<Engine::Entity> inactiveState;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Engine::Entity> levelGroup;
    Engine::Ref<Engine::Entity> progressGroup;
    CardProgressView progress;
    Engine::Ref<Engine::Entity> newLabel;
    Engine::Ref<Engine::Entity> selectedState;
    Engine::Ref<Engine::Entity> selectedStateBackground;
    Engine::Ref<Engine::Button> upgradeButton;
    Engine::Ref<Engine::Button> equipButton;

    const CardConfig* config = nullptr;
    Engine::Ref<Engine::Toggle> toggle;
    Engine::Ref<CardsTabPanel> cardsTabPanel;
    bool subscribed = false;
    Engine::Subscription toggleSubscription;
    Engine::Subscription upgradeSubscription;
    Engine::Subscription equipSubscription;
    Engine::Subscription cardChangedSubscription;
    Engine::Subscription slotChangedSubscription;
    Engine::Subscription currencySubscription;
};

}  // namespace Tarvolin::Meta::Cards
