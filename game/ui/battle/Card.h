#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/ui/IPointerHandler.h"

namespace Engine {
class Fields;
class Image;
class Text;
class UiGroup;
}  // namespace Engine
namespace Tarvolin::Meta::Cards {
class CardConfig;
}

namespace Tarvolin::Gameplay::Cards {
class CardsScreen;
class DraggedUnit;

/// One card of the hand. A tap (the authored click of a Button on the card, bound to ManuallySelect) takes a
/// building-upgrade, doubler or unit-upgrade card, or opens the placement popup for a spawn card in tap mode
/// (GeneralParameters::OldUnitsSelection). A spawn card is otherwise dragged: ghosts of its units follow the finger
/// and, released over the player's placement area, become its units.
///
/// Its entity carries a UiGroup (added when missing), through which the hand fades it and switches its pointer off.
/// A card of an open CardsScreen takes nothing once that screen has taken its one choice.
class Card final : public Engine::Component, public Engine::IPointerHandler {
public:
    /// Raised once the card has been taken (applied, or its units placed).
    Engine::Event<> OnSelect;
    /// When true a tap does nothing (the tutorial takes the card itself).
    bool IgnoreManualSelection = false;

    /// Shows the card's face for its type and remembers it. The config is a bank item and must outlive the card.
    /// A type outside ECardType throws std::out_of_range.
    void SetCard(const Meta::Cards::CardConfig& config);
    /// The card shown; null before SetCard.
    [[nodiscard]] const Meta::Cards::CardConfig* Config() const { return config; }
    /// Takes the card for the player (RoundController::SelectCard), then raises OnSelect; a spawn card's units go
    /// to a random spawn point of the player's building. Used by the timer and the tutorial.
    void Select();
    /// The tap: nothing while IgnoreManualSelection; a spawn card opens the placement popup (and the other cards
    /// step aside); any other card is taken as Select does.
    void ManuallySelect();
    /// Back to the scale the card had when created.
    void ResetScale();
    [[nodiscard]] bool HasDraggedUnits() const { return !draggedUnits.empty(); }
    [[nodiscard]] const std::vector<Engine::Ref<DraggedUnit>>& DraggedUnits() const { return draggedUnits; }
    /// Destroys the ghosts of a drag in progress and hides the placement area's marking; nothing is placed.
    void DropDraggedUnits();
    [[nodiscard]] Engine::UiGroup* CanvasGroup() const { return canvasGroup.Get(); }
    [[nodiscard]] Engine::Vector3 DefaultScale() const { return defaultScale; }

    /// A spawn card in drag mode that has no ghosts yet and is interactive.
    [[nodiscard]] bool AcceptsDrag() const override;
    void OnDragStart(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnDragEnd(const Engine::PointerEvent& event) override;

    void AddRequiredComponents(Engine::Entity& entity) override;
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;
    /// "image", "description".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "Card"; }

private:
    [[nodiscard]] bool IsSpawnCard() const;
    [[nodiscard]] bool IsInteractive() const;
    /// Asks the open hand for its one choice; true when there is no hand to ask.
    [[nodiscard]] bool TakeChoice() const;
    [[nodiscard]] CardsScreen* Screen() const;
    void DestroyDraggedUnits();

    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Text> description;
    Engine::Ref<Engine::UiGroup> canvasGroup;
    mutable Engine::Ref<CardsScreen> cardsScreen;
    std::vector<Engine::Ref<DraggedUnit>> draggedUnits;
    Engine::Subscription placementSubscription;
    Engine::Vector3 defaultScale{1, 1, 1};
    const Meta::Cards::CardConfig* config = nullptr;
};

}  // namespace Tarvolin::Gameplay::Cards
