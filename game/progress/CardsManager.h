#pragma once
#include <vector>

namespace Engine {
class Fields;
}

namespace Tarvolin::Meta::Cards {

/// The player's card collection and deck, inside the saved document.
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

    /// The owned entry of card `cardId`; null when the player does not own it. Valid until the collection changes.
    [[nodiscard]] const CardData* GetCardData(int cardId) const;

    /// The card identifier in each deck slot, slot 0 first.
    [[nodiscard]] const std::vector<int>& Deck() const { return deck; }

    void Reflect(Engine::Fields& fields);

private:
    std::vector<CardData> unlockedCards;  // in the order first obtained, at most one entry per card
    std::vector<int> deck;
    std::vector<int> equippedCardsIDs;  // every card ever put in a slot, in first-placement order; never shrinks
};

}  // namespace Tarvolin::Meta::Cards
