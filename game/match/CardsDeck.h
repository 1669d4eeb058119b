#pragma once
#include <optional>
#include <vector>

#include "game/core/Configs/CardID.h"

namespace Tarvolin::Flow {

/// A side's match deck: each card at most once, with the card level its units use, in the order the cards were
/// added. Cards are held by identifier, so the deck outlives a reload of the card bank.
class CardsDeck {
public:
    struct Entry {
        Meta::Cards::CardID Card;
        int Level = 0;
    };

    /// Adds `card` at the end with `level`; a card already in the deck keeps its place and takes the new level.
    void Set(const Meta::Cards::CardID& card, int level);
    /// The level `card` is held at, or nothing when the deck does not hold it.
    [[nodiscard]] std::optional<int> LevelOf(const Meta::Cards::CardID& card) const;
    /// The cards in the order they were first added.
    [[nodiscard]] const std::vector<Entry>& Entries() const { return entries; }
    [[nodiscard]] bool IsEmpty() const { return entries.empty(); }
    void Clear() { entries.clear(); }

private:
    // A deck holds a handful of cards, and its order is part of what it means: a list, not a map.
    std::vector<Entry> entries;
};

}  // namespace Tarvolin::Flow
