#pragma once
#include <cstdint>

namespace Tarvolin::Autoplay {

struct MatchSnapshot;

/// The state a replay compares, frame by frame: the game's random generator (every game draw moves it), both
/// sides' lives, buildings, cards and units, and the frame number. The saved document is left out on purpose: it
/// holds wall-clock times (chest timers) that differ between two honest runs of the same match.
class ReplayHash {
public:
    [[nodiscard]] static uint64_t Of(int64_t frame, const MatchSnapshot& snapshot);
};

}  // namespace Tarvolin::Autoplay
