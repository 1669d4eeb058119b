/*
 * Picks an index with one draw from the player's stream; an empty list gives 0 without a draw.
 */
#include "game/autoplay/RandomPolicy.h"

#include "game/autoplay/PlayerRandom.h"

namespace Tarvolin::Autoplay {

size_t RandomPolicy::Choose(const std::vector<Choice>& choices, const PlayerMemory&, PlayerRandom& random) const {
    return size_t(random.Index(int(choices.size())));
}

}  // namespace Tarvolin::Autoplay
