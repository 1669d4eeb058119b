#pragma once
#include <map>

#include "game/autoplay/Choice.h"

namespace Tarvolin::Autoplay {

/// What the scripted player remembers of its own moves in the current match, as a person would: the units its
/// spawn cards brought and the doublers it took, by unit kind. It never reads the game's state.
class PlayerMemory {
public:
    /// Takes in a card the player has just taken: a spawn card adds its units, a doubler doubles the kind's.
    void Took(const CardFace& card);
    /// Units of the kind the player believes it has; 0 for a kind it never took.
    [[nodiscard]] int UnitsOf(int unitID) const;
    /// A new match begins: nothing is held.
    void Forget() { units.clear(); }

private:
    std::map<int, int> units;
};

}  // namespace Tarvolin::Autoplay
