/*
 * Implements the non-template helpers: the weighted draw behind GetRandom, number formatting, and
 * thin forwards to haptics and the entity hierarchy. The weighted draw works on indices only, so
 * the header's template can turn the result into a pointer for whatever range it was given.
 */
#include "game/core/Extensions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/platform/Haptics.h"

namespace Tarvolin {

int Extensions::WeightedIndex(size_t count, std::span<const int> weights) {
    // The shorter length bounds both loops, so surplus weights are ignored and elements without a
    // weight are never considered.
    size_t weighted = std::min(count, weights.size());
    if (weights.size() != count)
        Engine::Log::Warning("Extensions", fmt::format("GetRandom: {} elements but {} weights; an element without a "
                                                       "weight never wins",
                                                       count, weights.size()));
    // 64-bit sum: many large weights must not overflow into a negative total.
    int64_t total = 0;
    for (size_t i = 0; i < weighted; ++i)
        if (weights[i] > 0) total += weights[i];
    if (total <= 0) {
        Engine::Log::Warning("Extensions", fmt::format("GetRandom: no positive weight among {} elements; nothing is "
                                                       "chosen",
                                                       count));
        return -1;
    }
    // Engine::Random draws 32-bit ranges; a total beyond that (only from absurd weights) is drawn through a fraction.
    int64_t drawn =
        total <= std::numeric_limits<int>::max()
            ? Engine::Random::RangeInclusive(1, static_cast<int>(total))
            : std::clamp<int64_t>(1 + static_cast<int64_t>(Engine::Random::Value() * double(total)), 1, total);
    // Finds the first element whose running sum reaches the draw. Weights 2, 0, 3 total 5: draws 1
    // and 2 pick index 0, draws 3 to 5 pick index 2. Drawing from 1 rather than 0 is what gives
    // each element exactly its weight in winning values.
    int64_t running = 0;
    for (size_t i = 0; i < weighted; ++i) {
        if (weights[i] <= 0) continue;
        running += weights[i];
        if (drawn <= running) return static_cast<int>(i);
    }
    return -1;
}

std::string Extensions::ToStringWithDot(float value) { return fmt::format("{}", value); }

std::string Extensions::ToPercentages(float value) {
    // The product in float, as authored fractions expect: 0.29f * 100 is 29 in float but 28.99... in double.
    float product = value * 100.f;
    double percent = std::trunc(double(product));
    // NaN must be caught before the clamp, which would pass it through to the integer cast.
    if (std::isnan(percent)) return "0";
    // Casting a double outside the int range is undefined behaviour; infinities and huge values
    // end at the int limits instead.
    percent = std::clamp(percent, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max()));
    return std::to_string(static_cast<int>(percent));
}

void Extensions::Play(Engine::EHapticPreset preset) { Engine::Haptics::Play(preset); }

void Extensions::RemoveAllChilds(Engine::Entity& entity) { entity.DestroyAllChildren(); }

std::vector<Engine::Entity*> Extensions::GetAllChilds(const Engine::Entity& entity) {
    std::vector<Engine::Entity*> children;
    for (Engine::Transform* child : entity.GetTransform().Children()) children.push_back(&child->GetEntity());
    return children;
}

}  // namespace Tarvolin
