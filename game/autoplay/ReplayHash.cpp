/*
 * Folds the frame number, the random generator's digest and both sides' state into one 64-bit
 * value. ReplayRecorder stores it and ReplayPlayer computes it again, so changing the fields or
 * their order makes existing checkpoints mismatch.
 */
#include "game/autoplay/ReplayHash.h"

#include "engine/core/Random.h"
#include "game/autoplay/MatchRecorder.h"

namespace Tarvolin::Autoplay {
namespace {

/// FNV-1a over 64-bit words: defined bit for bit, so a hash written by one run compares with another's.
class ReplayHasher {
public:
    void Add(uint64_t word) {
        for (int byte = 0; byte < 8; ++byte) {
            // Takes the lowest byte first by shifting, so the result does not depend on the
            // machine's byte order.
            hash ^= (word >> (8 * byte)) & 0xFF;
            hash *= 0x100000001B3ULL;
        }
    }
    void Add(const SideComposition& side) {
        Add(uint64_t(side.building));
        // The count goes in before the items, so a card moved to the units cannot give the same
        // sequence of words.
        Add(side.cards.size());
        for (int card : side.cards) Add(uint64_t(card));
        Add(side.units.size());
        for (int unit : side.units) Add(uint64_t(unit));
    }
    [[nodiscard]] uint64_t Value() const { return hash; }

private:
    uint64_t hash = 0xCBF29CE484222325ULL;
};

}  // namespace

uint64_t ReplayHash::Of(int64_t frame, const MatchSnapshot& snapshot) {
    ReplayHasher hasher;
    hasher.Add(uint64_t(frame));
    hasher.Add(Engine::Random::StateDigest());
    hasher.Add(uint64_t(int64_t(snapshot.playerLives)));
    hasher.Add(uint64_t(int64_t(snapshot.enemyLives)));
    hasher.Add(snapshot.player);
    hasher.Add(snapshot.enemy);
    return hasher.Value();
}

}  // namespace Tarvolin::Autoplay
