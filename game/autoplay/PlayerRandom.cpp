#include "game/autoplay/PlayerRandom.h"

namespace Tarvolin::Autoplay {
namespace {
/// Mixed into the run's seed so that the player's stream never walks in step with a generator seeded the same.
constexpr uint64_t PlayerStreamSalt = 0x5C1A7ED0B5E2A11DULL;
}  // namespace

PlayerRandom::PlayerRandom(uint64_t runSeed) : state(runSeed ^ PlayerStreamSalt) {}

// SplitMix64: a small, well-mixed generator whose output is defined bit for bit, unlike the standard
// library's distributions.
uint64_t PlayerRandom::Next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int PlayerRandom::Index(int count) {
    if (count <= 0) return 0;
    // The modulo bias is below 2^-32 for any count an interface shows.
    return int(Next() % uint64_t(count));
}

double PlayerRandom::Range(double min, double max) {
    double unit = double(Next() >> 11) * (1.0 / 9007199254740992.0);  // 53 bits: [0, 1)
    return min + (max - min) * unit;
}

}  // namespace Tarvolin::Autoplay
