#pragma once
// The one source of randomness for the whole program. The same seed gives the same draws on every platform and
// standard library, so a run started with a logged seed can be replayed. Not thread-safe: draw from the main thread.
#include <cstdint>

#include "engine/core/Math.h"

namespace Engine {

class Random {
public:
    /// Restarts the sequence; every later draw follows from this seed alone.
    static void Seed(uint64_t seed);
    /// The seed last given to Seed or chosen by SeedFromEntropy (0 before either).
    [[nodiscard]] static uint64_t CurrentSeed();
    /// A digest of the generator's state: equal digests mean the same draws so far, with near certainty. Replays
    /// compare it to find the frame where a run stopped drawing as the recorded one did.
    [[nodiscard]] static uint64_t StateDigest();
    /// Seeds from the operating system's entropy, logs the seed so the run can be replayed, and returns it.
    static uint64_t SeedFromEntropy();

    /// An integer in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
    [[nodiscard]] static int Range(int minInclusive, int maxExclusive);
    /// An integer between the two bounds, both included, in whichever order they are given.
    [[nodiscard]] static int RangeInclusive(int min, int max);
    /// A float between the two bounds, both included, in whichever order they are given.
    [[nodiscard]] static float Range(float min, float max);
    /// A float in [0, 1], both included.
    [[nodiscard]] static float Value();

    /// A point uniformly distributed on the disc of radius 1.
    [[nodiscard]] static Vector2 InsideUnitCircle();
    /// A point uniformly distributed in the ball of radius 1.
    [[nodiscard]] static Vector3 InsideUnitSphere();
    /// A uniformly distributed direction of length 1.
    [[nodiscard]] static Vector2 OnUnitCircle();
};

}  // namespace Engine
