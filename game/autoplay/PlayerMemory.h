#pragma once
#include <map>

#include "game/autoplay/Choice.h"

namespace Tarvolin::Autoplay {

/// What the scripted player remembers of its own moves, as a person would: in the current match the units its spawn
/// cards brought and the doublers it took, by unit kind; on the lobby visit before it, the errands done. It never
/// reads the game's state.
class PlayerMemory {
public:
    /// Takes in a card the player has just taken: a spawn card adds its units, a doubler doubles the kind's.
    void Took(const CardFace& card);
    /// Units of the kind the player believes it has; 0 for a kind it never took.
    [[nodiscard]] int UnitsOf(int unitID) const;
    /// Takes in a lobby errand the player has just done.
    void Did(EErrand errand);
    [[nodiscard]] const LobbyVisit& Visit() const { return visit; }
    /// A new match begins: nothing is held, and the next lobby visit starts afresh.
    void Forget() {
        units.clear();
        visit = {};
    }

private:
    std::map<int, int> units;
    LobbyVisit visit;
};

}  // namespace Tarvolin::Autoplay
