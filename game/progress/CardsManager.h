#pragma once
#include <optional>
#include <vector>

#include "engine/core/Event.h"

namespace Engine {
class Fields;
}
namespace Tarvolin::Progress {
class PlayerProgress;
}

namespace Tarvolin::Meta::Cards {

class CardConfig;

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
    /// Raised with the card's identifier after the player gained copies of it (or tried to, at its highest level)
    /// or it went up a level.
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

    [[nodiscard]] bool IsCardUnlocked(int cardId) const { return GetCardData(cardId) != nullptr; }
    /// The configurations of the owned cards, in the order they were obtained; a stored card missing from
    /// CardsBank is left out (logged). Valid while CardsBank stays loaded.
    [[nodiscard]] std::vector<const CardConfig*> GetUnlockedCards() const;
    /// The deck holds `cardID`.
    [[nodiscard]] bool HasEquippedCard(int cardID) const;
    /// `cardID` was put in a deck slot at some time.
    [[nodiscard]] bool WasCardEquipped(int cardID) const;
    /// The highest level of `cardID`: its unit kind's MaxLevel. Nothing (logged) for a card missing from CardsBank or
    /// naming no unit kind.
    [[nodiscard]] static std::optional<int> GetMaxLevel(int cardID);

    /// What a card pack can give, in CardsBank order: spawn cards not owned yet, and owned ones below their highest
    /// level. Empty when nothing is left, so a pack can be shown unavailable.
    [[nodiscard]] std::vector<int> GetAvailableCardIDs() const;
    /// A uniformly drawn identifier of GetAvailableCardIDs, or nothing when it is empty.
    [[nodiscard]] std::optional<int> GetCardToUnlock() const;
    /// Draws `count` cards one at a time (GetCardToUnlock): a new card is owned with no copies, an owned one gains a
    /// copy; each counts as one collected card. Raises OnCardDataChanged once per card drawn, at the end. Returns
    /// how many were drawn: fewer than `count` (logged) when nothing was left to draw.
    int GetNewCards(int count);

    /// The card is owned, below its highest level, and holds the copies its next level needs.
    [[nodiscard]] bool HasCopiesForNextLevel(int cardID) const;
    /// HasCopiesForNextLevel, and the soft balance of the loaded document pays the next level's price.
    [[nodiscard]] bool CanLevelUpCard(int cardID) const;
    [[nodiscard]] bool CanLevelUpAnyCard() const;
    /// Raises an owned card one level, using the copies it needs (CardsParameters::GetStackValueForNextLevel); at its
    /// highest level the copies left are dropped. Pays nothing: TryUpgradeCard pays. False (logged, nothing changed)
    /// when HasCopiesForNextLevel is false; a stored level below 0 counts as 0, one above the highest cannot rise.
    bool LevelUpCard(int cardID);
    /// Pays the next level's price in soft currency and levels the card up, as one change. False, nothing paid,
    /// when CanLevelUpCard is false.
    bool TryUpgradeCard(int cardID);
    /// Development aid: owns every spawn card of CardsBank not owned yet, at level 0 with no copies (logged).
    void UnlockAllCards();

    void Reflect(Engine::Fields& fields);

private:
    Progress::PlayerProgress& owner;
    std::vector<CardData> unlockedCards;  // in the order first obtained, at most one entry per card
    std::vector<int> deck;
    std::vector<int> equippedCardsIDs;  // every card ever put in a slot, in first-placement order; never shrinks
};

}  // namespace Tarvolin::Meta::Cards
