#pragma once
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/ui/lobby/LobbyTabPanel.h"

namespace Engine {
class Entity;
class Fields;
class FitToContent;
class LayoutGroup;
class UiRect;
}  // namespace Engine

namespace Tarvolin::Meta::Cards {

class CardConfig;
class CardSlot;
class CollectionCard;

/// The lobby's cards tab: the deck as a row of slots (every CardSlot among its children, in child order, slot i
/// showing deck slot i) and the owned cards outside the deck as a grid under `cardsRoot`, in the order they were
/// obtained. Placing a card: SetSelectedCard makes the slots wobble and shows `replaceState`, PlaceCardToSlot puts
/// the card in the tapped slot. Cards gained while the tab is open join the grid. Needs the loaded PlayerProgress.
class CardsTabPanel final : public UI::Tabs::LobbyTabPanel {
public:
    /// The card being placed; null when none is.
    [[nodiscard]] const CardConfig* SelectedCard() const { return selectedCard; }
    [[nodiscard]] CollectionCard* TutorialCardToReplace() const { return tutorialCardToReplace.Get(); }
    [[nodiscard]] const std::vector<Engine::Ref<CardSlot>>& DeckSlots() const { return deckSlots; }
    /// The grid's cards, in the order they were made.
    [[nodiscard]] const std::vector<Engine::Ref<CollectionCard>>& Cards() const { return cards; }
    [[nodiscard]] Engine::Entity* ReplaceState() const { return replaceState.Get(); }

    /// One grid card for every owned card, in the order they were obtained.
    void FillCards();
    /// A grid card for `cardID` unless it has one already.
    void CheckForNewCardUnlock(int cardID);
    /// Starts placing `config`: the slots wobble and `replaceState` shows.
    void SetSelectedCard(const CardConfig& config);
    /// Puts the card being placed into `slot` (the deck slot of the slot's index) and ends the placement; a card
    /// already in another slot takes this slot's card there in exchange. Nothing when no card is being placed or
    /// `slot` is not one of this tab's.
    void PlaceCardToSlot(CardSlot& slot);
    /// Ends the placement without placing: the slots stop, `replaceState` hides.
    void CancelSelection();
    /// The grid laid out again, its cards in the order they were obtained.
    void ReorderCards();
    /// Lets a grid card keep its place (drawn on top while selected) until ReorderCards.
    void DisableLayoutGroup();

    void OnCreated() override;
    void OnFirstFrame() override;
    /// "cardTemplate", "cardsRoot", "replaceState", "tutorialCardToReplace".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "CardsTabPanel"; }

private:
    void CreateCard(const CardConfig& config);
    void SetLayoutEnabled(bool enabled);

    Engine::TemplateRef cardTemplate;
    Engine::Ref<Engine::UiRect> cardsRoot;
    Engine::Ref<Engine::Entity> replaceState;
    Engine::Ref<CollectionCard> tutorialCardToReplace;

    Engine::Ref<Engine::LayoutGroup> layoutGroup;
    Engine::Ref<Engine::FitToContent> sizeFitter;
    std::vector<Engine::Ref<CardSlot>> deckSlots;
    std::vector<const CardConfig*> createdCards;
    std::vector<Engine::Ref<CollectionCard>> cards;
    const CardConfig* selectedCard = nullptr;
    Engine::Subscription cardChangedSubscription;
};

}  // namespace Tarvolin::Meta::Cards
