/*
 * Keeps one entry per card by searching the list for its identifier before each write, so setting
 * a card again changes its level and never adds a duplicate.
 */
#include "game/match/CardsDeck.h"

#include <algorithm>

namespace Tarvolin::Flow {

void CardsDeck::Set(const Meta::Cards::CardID& card, int level) {
    auto held = std::ranges::find(entries, card, &Entry::Card);
    if (held != entries.end())
        held->Level = level;
    else
        entries.push_back({card, level});
}

std::optional<int> CardsDeck::LevelOf(const Meta::Cards::CardID& card) const {
    auto held = std::ranges::find(entries, card, &Entry::Card);
    if (held == entries.end()) return std::nullopt;
    return held->Level;
}

}  // namespace Tarvolin::Flow
