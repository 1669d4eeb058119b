#include "engine/core/Random.h"

#include <array>
#include <chrono>
#include <exception>
#include <random>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"

// The generator is xoshiro256** seeded through splitmix64. Every value derived from it uses integer arithmetic or
// single correctly rounded IEEE operations (no library distributions, no trigonometry), and products are kept in
// separate statements so no compiler fuses them into a multiply-add: the same seed gives bit-identical draws everywhere.

namespace Engine {
namespace {

using GeneratorState = std::array<uint64_t, 4>;

constexpr uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

/// splitmix64 never yields four zero words in a row, so every seed gives a valid xoshiro state.
constexpr GeneratorState StateFromSeed(uint64_t seed) {
    GeneratorState s{};
    for (uint64_t& word : s) word = SplitMix64(seed);
    return s;
}

constexpr uint64_t RotateLeft(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

uint64_t currentSeed = 0;
GeneratorState generatorState = StateFromSeed(0);

uint64_t NextBits() {
    uint64_t result = RotateLeft(generatorState[1] * 5, 7) * 9;
    uint64_t t = generatorState[1] << 17;
    generatorState[2] ^= generatorState[0];
    generatorState[3] ^= generatorState[1];
    generatorState[1] ^= generatorState[2];
    generatorState[0] ^= generatorState[3];
    generatorState[2] ^= t;
    generatorState[3] = RotateLeft(generatorState[3], 45);
    return result;
}

/// The high half of a draw: xoshiro's best bits.
uint32_t NextWord() { return uint32_t(NextBits() >> 32); }

/// Unbiased integer in [0, bound) for bound in [1, 2^32] (Lemire's multiply-and-reject).
uint64_t Below(uint64_t bound) {
    if (bound == (uint64_t(1) << 32)) return NextWord();
    auto b = uint32_t(bound);
    uint64_t product = uint64_t(NextWord()) * b;
    if (uint32_t(product) < b) {
        uint32_t threshold = uint32_t(-b) % b;
        while (uint32_t(product) < threshold) product = uint64_t(NextWord()) * b;
    }
    return product >> 32;
}

/// Seed material when the system offers no entropy device: the clock, which still differs from run to run.
uint64_t ClockSeed() {
    auto ticks = uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    return SplitMix64(ticks);
}

}  // namespace

void Random::Seed(uint64_t seed) {
    currentSeed = seed;
    generatorState = StateFromSeed(seed);
}

uint64_t Random::CurrentSeed() { return currentSeed; }

uint64_t Random::StateDigest() {
    uint64_t digest = 0;
    for (uint64_t word : generatorState) digest = RotateLeft(digest, 17) ^ word;
    return digest;
}

uint64_t Random::SeedFromEntropy() {
    uint64_t seed = 0;
    try {
        std::random_device device;
        seed = (uint64_t(device()) << 32) | uint64_t(device());
    } catch (const std::exception& e) {
        Log::Warning("Random", fmt::format("no entropy source ({}); seeding from the clock", e.what()));
        seed = ClockSeed();
    }
    Seed(seed);
    Log::Info("Random", fmt::format("seed {} from entropy; seed with it again to replay this run", seed));
    return seed;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    auto span = uint64_t(int64_t(maxExclusive) - minInclusive);
    return int(minInclusive + int64_t(Below(span)));
}

int Random::RangeInclusive(int min, int max) {
    if (min > max) std::swap(min, max);
    auto span = uint64_t(int64_t(max) - min + 1);
    return int(min + int64_t(Below(span)));
}

float Random::Value() {
    // 24 random bits fill a float's significand exactly; dividing by 2^24 - 1 makes both 0 and 1 reachable.
    return float(NextBits() >> 40) / 16777215.0f;
}

float Random::Range(float min, float max) {
    if (min > max) std::swap(min, max);
    double t = Value();
    // Weighting both ends instead of min + (max - min) * t cannot overflow for bounds of opposite sign;
    // the clamp absorbs the last bit of rounding.
    double low = double(min) * (1.0 - t);
    double high = double(max) * t;
    double value = low + high;
    return Math::Clamp(float(value), min, max);
}

Vector2 Random::InsideUnitCircle() {
    // Rejection from the enclosing square keeps the disc uniform without trigonometry, whose results vary by platform.
    while (true) {
        Vector2 p{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        float xx = p.x * p.x;
        float yy = p.y * p.y;
        if (xx + yy <= 1) return p;
    }
}

Vector3 Random::InsideUnitSphere() {
    while (true) {
        Vector3 p{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        float xx = p.x * p.x;
        float yy = p.y * p.y;
        float zz = p.z * p.z;
        if (xx + yy + zz <= 1) return p;
    }
}

Vector2 Random::OnUnitCircle() {
    // A uniform point of the disc projected outward is a uniform direction; points near the centre are redrawn
    // because their direction is dominated by rounding.
    while (true) {
        Vector2 p = InsideUnitCircle();
        float xx = p.x * p.x;
        float yy = p.y * p.y;
        float squared = xx + yy;
        if (squared >= 1e-4f) return p / std::sqrt(squared);
    }
}

}  // namespace Engine
