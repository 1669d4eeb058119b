#pragma once
#include <vector>

#include "engine/core/Event.h"

namespace Engine {
class Fields;
}
namespace Tarvolin::Progress {
class PlayerProgress;
}

namespace Tarvolin::Meta::Cards {

/// The player's card collection and deck, inside the saved document. Every change marks the owning document
/// changed before its event is raised.
class CardsManager {
public:
    /// One owned card.
    struct CardData {
        /// The card's identifier in the cards bank.
        int ID = 0;
        /// 0-based; shown to the player as Level + 1.
        int Level = 0;
        /// Copies collected towards the next level.
        int Progress = 0;

        CardData() = default;
        CardData(int id, int level, int progress) : ID(id), Level(level), Progress(progress) {}

        void Reflect(Engine::Fields& fields);
        bool operator==(const CardData&) const = default;
    };

    /// Changes are saved through `owner`, the document that holds this collection and outlives it.
    explicit CardsManager(Progress::PlayerProgress& owner) : owner(owner) {}

    /// Raised with the slot after a card was put in it.
    Engine::Event<int> OnItemInSlotChange;
    /// Raised with the card's identifier after the player gained copies of it (or tried to, at its highest level).
    Engine::Event<int> OnCardDataChanged;

    /// The owned entry of card `cardId`; null when the player does not own it. Valid until the collection changes.
    [[nodiscard]] const CardData* GetCardData(int cardId) const;

    /// The card identifier in each deck slot, slot 0 first.
    [[nodiscard]] const std::vector<int>& Deck() const { return deck; }

    /// A deck whose length differs from CardsParameters' default deck (a new player's empty one) becomes the
    /// default deck, each card owned and equipped slot by slot; a deck of the right length is left as it is.
    /// Without the parameter asset, logged, nothing changes.
    void CheckForDefaultDeck();
    /// Puts `cardID` in deck slot `slot` and records it as ever equipped; raises OnItemInSlotChange. A slot outside
    /// the deck throws std::out_of_range; a card missing from CardsBank is logged and not equipped.
    void EquipCard(int cardID, int slot);
    /// Gains `amount` copies of `cardID`: a card not owned yet is owned at level 0 with them, an owned card below
    /// its unit's highest level adds them to its progress, one at the highest level is unchanged. With
    /// `incrementCollectedCardsCount` the document's collected count grows by one first. Raises OnCardDataChanged.
    void GetCard(int cardID, int amount, bool incrementCollectedCardsCount);
    /// The sum of the levels of the owned cards in the deck (a deck card not owned adds nothing).
    [[nodiscard]] int GetSummaryCardsLevelInDeck() const;

    void Reflect(Engine::Fields& fields);

private:
    Progress::PlayerProgress& owner;
    std::vector<CardData> unlockedCards;  // in the order first obtained, at most one entry per card
    std::vector<int> deck;
    std::vector<int> equippedCardsIDs;  // every card ever put in a slot, in first-placement order; never shrinks
};

}  // namespace Tarvolin::Meta::Cards
