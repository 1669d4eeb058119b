#pragma once
#include <cstdint>

namespace Tarvolin::Autoplay {

/// The scripted player's own stream of draws. It is derived from the run's seed but never touches Engine::Random,
/// so a change of policy (or of how often the player draws) leaves the game's own draws exactly as they were.
/// The same seed gives the same draws on every platform and standard library.
class PlayerRandom {
public:
    /// A stream that depends only on `runSeed`, distinct from the game's stream of the same seed.
    explicit PlayerRandom(uint64_t runSeed);

    /// An index in [0, count); 0 when count is 0 or less.
    [[nodiscard]] int Index(int count);
    /// A number in [min, max).
    [[nodiscard]] double Range(double min, double max);

private:
    [[nodiscard]] uint64_t Next();

    uint64_t state;
};

}  // namespace Tarvolin::Autoplay
