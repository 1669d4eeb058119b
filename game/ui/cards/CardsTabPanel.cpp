/*
 * Runs the deck row and the card grid of the cards tab, and moves cards between them. The first
 * frame binds slots to deck entries, fills the grid and only then listens for card changes. A
 * placement spans several calls: SetSelectedCard remembers the card, a later PlaceCardToSlot
 * writes it to the collection and the slots, and CancelSelection clears the shared `selectedCard`
 * on both the finished and the abandoned path. Deck cards have grid cards too, which hide
 * themselves, so a swap creates and destroys nothing in the grid.
 */
#include "game/ui/cards/CardsTabPanel.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/ui/FitToContent.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiRect.h"
#include "game/core/Configs/CardConfig.h"
#include "game/core/Configs/CardsBank.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"
#include "game/progress/PlayerProgress.h"
#include "game/ui/cards/CardSlot.h"
#include "game/ui/cards/CollectionCard.h"

namespace Tarvolin::Meta::Cards {

namespace {
constexpr const char* cardsTabPanelLogSource = "CardsTabPanel";
}

void CardsTabPanel::Reflect(Engine::Fields& fields) {
    fields.Field("cardTemplate", cardTemplate);
    fields.Field("cardsRoot", cardsRoot);
    fields.Field("replaceState", replaceState);
    fields.Field("tutorialCardToReplace", tutorialCardToReplace);
}

void CardsTabPanel::OnCreated() {
    LobbyTabPanel::OnCreated();
    if (!cardsRoot) return;
    // Both are optional: SetLayoutEnabled skips whichever was not found, and both stay null
    // without cardsRoot.
    layoutGroup = cardsRoot->GetEntity().Find<Engine::LayoutGroup>();
    sizeFitter = cardsRoot->GetEntity().Find<Engine::FitToContent>();
}

void CardsTabPanel::OnFirstFrame() {
    LobbyTabPanel::OnFirstFrame();
    if (replaceState) replaceState->Activate(false);
    if (!Progress::PlayerProgress::HasInstance()) {
        Engine::Log::Error(cardsTabPanelLogSource, "no saved document is loaded: the cards tab shows nothing");
        return;
    }
    CardsManager& collection = Progress::PlayerProgress::Instance().CardsData();
    // Unlocking comes before FillCards so that the grid includes these cards, and before the
    // subscription so that CheckForNewCardUnlock does not also run for them.
    if (Global::GeneralParameters().UnlockAllCards()) collection.UnlockAllCards();
    for (CardSlot* slot : GetEntity().FindAllBelow<CardSlot>(true)) deckSlots.emplace_back(slot);
    const std::vector<int>& deck = collection.Deck();
    if (deckSlots.size() != deck.size())
        Engine::Log::Warning(cardsTabPanelLogSource, fmt::format("the tab has {} deck slots for a deck of {} cards",
                                                                 deckSlots.size(), deck.size()));
    // Stops at the shorter of the two lists: with 5 slots and a deck of 4, slots 0 to 3 are
    // initialised and slot 4 is left as authored. The `else` belongs to the inner `if`, so an
    // unknown id is logged and the loop goes on.
    for (size_t i = 0; i < deckSlots.size() && i < deck.size(); ++i)
        if (const CardConfig* config = Global::CardsBank().GetItem(deck[i])) deckSlots[i]->Initialize(config);
        else Engine::Log::Error(cardsTabPanelLogSource, fmt::format("deck card {} is not in CardsBank", deck[i]));
    FillCards();
    // Subscribed after FillCards, which does not look at `createdCards`: a card added by an event
    // before it would get a second grid card.
    cardChangedSubscription = collection.OnCardDataChanged.Add([this](int cardID) { CheckForNewCardUnlock(cardID); });
}

void CardsTabPanel::FillCards() {
    for (const CardConfig* config : Progress::PlayerProgress::Instance().CardsData().GetUnlockedCards())
        CreateCard(*config);
}

void CardsTabPanel::CreateCard(const CardConfig& config) {
    std::shared_ptr<Engine::Template> source = cardTemplate.Get();
    if (!source || !cardsRoot) {
        Engine::Log::Error(cardsTabPanelLogSource, "the cards tab has no card template or cardsRoot: it shows no "
                                                   "collection");
        return;
    }
    Engine::Entity& entity = Engine::Templates::Copy(*source, &cardsRoot->GetTransform());
    // The copy already hangs under cardsRoot at this point, so a template without a CollectionCard
    // must have its copy destroyed again.
    auto* card = entity.FindBelow<CollectionCard>(true);
    if (!card) {
        Engine::Log::Error(cardsTabPanelLogSource, "the card template has no CollectionCard");
        Engine::Destroy(&entity);
        return;
    }
    card->Initialize(config, false);
    // Recorded only once the card really exists, so a failed creation can be tried again at the
    // next change of that card.
    createdCards.push_back(&config);
    cards.emplace_back(card);
}

void CardsTabPanel::CheckForNewCardUnlock(int cardID) {
    // The event also comes for cards already in the grid; those update themselves, so only an id
    // with no grid card goes on.
    if (std::ranges::any_of(createdCards, [cardID](const CardConfig* made) { return made->ID() == cardID; })) return;
    if (!Progress::PlayerProgress::Instance().CardsData().IsCardUnlocked(cardID)) return;
    if (const CardConfig* config = Global::CardsBank().GetItem(cardID)) CreateCard(*config);
}

void CardsTabPanel::SetSelectedCard(const CardConfig& config) {
    // Keeps the address, not a copy, so the config must outlive the placement.
    selectedCard = &config;
    for (const Engine::Ref<CardSlot>& slot : deckSlots)
        if (slot) slot->PlayAnimation();
    if (replaceState) replaceState->Activate(true);
}

void CardsTabPanel::PlaceCardToSlot(CardSlot& slot) {
    // The slot's position in `deckSlots` is also its deck index, which is why the search yields an
    // iterator and not just a yes or no.
    auto found = std::ranges::find_if(deckSlots, [&slot](const Engine::Ref<CardSlot>& own) { return own.Get() == &slot; });
    if (!selectedCard || found == deckSlots.end()) return;
    // Refers to the config itself, not to the `selectedCard` pointer, which CancelSelection
    // resets.
    const CardConfig& placed = *selectedCard;
    CardsManager& collection = Progress::PlayerProgress::Instance().CardsData();
    const std::vector<int>& deck = collection.Deck();
    int target = int(found - deckSlots.begin());
    if (target >= int(deck.size())) {
        Engine::Log::Error(cardsTabPanelLogSource, fmt::format("slot {} is outside the deck of {} cards", target, deck.size()));
        CancelSelection();
        return;
    }
    // A card already in the deck changes places with the one it replaces, so the deck never holds a card twice.
    auto from = std::ranges::find(deck, placed.ID());
    // With deck {7, 3, 9, 4} and card 9 placed in slot 0, `from` is index 2 and `replaced` is 7.
    // Card 7 goes to slot 2 here and card 9 to slot 0 below, giving {9, 3, 7, 4}. A card placed on
    // its own slot skips the exchange.
    if (from != deck.end() && from - deck.begin() != target) {
        int source = int(from - deck.begin());
        // Copied by value before any EquipCard call, because `deck` is a reference to the
        // collection's own list.
        int replaced = deck[size_t(target)];
        collection.EquipCard(replaced, source);
        if (size_t(source) < deckSlots.size() && deckSlots[size_t(source)])
            deckSlots[size_t(source)]->Initialize(Global::CardsBank().GetItem(replaced));
    }
    slot.Initialize(&placed);
    collection.EquipCard(placed.ID(), target);
    CancelSelection();
    ReorderCards();
}

void CardsTabPanel::CancelSelection() {
    for (const Engine::Ref<CardSlot>& slot : deckSlots)
        if (slot) slot->StopAnimation();
    if (replaceState) replaceState->Activate(false);
    selectedCard = nullptr;
}

void CardsTabPanel::ReorderCards() {
    // Undoes DisableLayoutGroup, which a grid card calls when it is selected.
    SetLayoutEnabled(true);
    // Moving each card to the end in turn leaves them in the list's order: if selecting B turned
    // A, B, C into A, C, B, the passes for A, B and C restore A, B, C. Configs are compared by
    // address, so both sides must point to the same config objects.
    for (const CardConfig* config : Progress::PlayerProgress::Instance().CardsData().GetUnlockedCards())
        for (const Engine::Ref<CollectionCard>& card : cards)
            if (card && card->Config() == config) card->GetTransform().SetAsLastSibling();
}

void CardsTabPanel::DisableLayoutGroup() { SetLayoutEnabled(false); }

void CardsTabPanel::SetLayoutEnabled(bool enabled) {
    if (layoutGroup) layoutGroup->SetEnabled(enabled);
    if (sizeFitter) sizeFitter->SetEnabled(enabled);
}

}  // namespace Tarvolin::Meta::Cards
