#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/ui/cards/CardProgressView.h"

namespace Engine {
class Button;
class Fields;
class Image;
}  // namespace Engine

namespace Tarvolin::Meta::Cards {

class CardConfig;
class CardsTabPanel;

/// One deck slot of the cards tab, on a Button: it shows its card's picture, rarity frame, level and progress, and
/// a tap either puts the card being placed here or opens the card's upgrade screen. While a card is being placed it
/// wobbles: a turn to +animationAngle degrees over half of animationDuration seconds, then back and forth between
/// ±animationAngle, one way per animationDuration. Needs the loaded PlayerProgress.
class CardSlot final : public Engine::Component {
public:
    /// The card shown; null before Initialize.
    [[nodiscard]] const CardConfig* Config() const { return config; }
    [[nodiscard]] const CardProgressView& Progress() const { return progress; }

    /// Shows `card` (a null card shows nothing new).
    void Initialize(const CardConfig* card);
    /// Level and progress of the card shown, when it is owned.
    void UpdateState();
    /// The tap: places the tab's card being placed here, else opens the upgrade screen.
    void Select();
    /// Opens the card's upgrade screen unless one is open.
    void OpenWindow();
    void PlayAnimation();
    /// Turns back upright over a quarter of animationDuration.
    void StopAnimation();

    void AddRequiredComponents(Engine::Entity& entity) override;
    void OnCreated() override;
    void OnFirstFrame() override;
    /// "rarityImage", "icon", "animationAngle" (degrees), "animationDuration" (seconds) and the progress parts
    /// (CardProgressView).
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "CardSlot"; }

private:
    Engine::Ref<Engine::Image> rarityImage;
    Engine::Ref<Engine::Image> icon;
    CardProgressView progress;
    float animationAngle = 5;
    float animationDuration = 0.3f;

    const CardConfig* config = nullptr;
    Engine::Ref<CardsTabPanel> cardsTabPanel;
    Engine::Ref<Engine::Button> button;
    Engine::Subscription clickSubscription;
    Engine::Subscription cardChangedSubscription;
    Engine::Subscription currencySubscription;
};

}  // namespace Tarvolin::Meta::Cards
