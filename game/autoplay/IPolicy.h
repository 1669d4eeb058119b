#pragma once
#include <vector>

#include "game/autoplay/Choice.h"

namespace Tarvolin::Autoplay {

class PlayerRandom;
class PlayerMemory;

/// How the scripted player picks among what the screen offers. A policy sees only the choices on screen and the
/// player's memory of its own moves, never the game's state.
class IPolicy {
public:
    virtual ~IPolicy() = default;
    /// The index of the choice to make; `choices` is never empty. Draws, if any, come from `random`.
    [[nodiscard]] virtual size_t Choose(const std::vector<Choice>& choices, const PlayerMemory& memory,
                                        PlayerRandom& random) const = 0;
};

}  // namespace Tarvolin::Autoplay
