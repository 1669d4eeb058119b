#pragma once
#include <cstdint>
#include <ranges>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/platform/HapticsBackend.h"

namespace Engine {
class Entity;
}

namespace Tarvolin {

/// Small shared operations: random choice and shuffling through Engine::Random (so a seed replays them), list
/// iteration, vector and colour conversions, and the children of an entity.
class Extensions {
public:
    /// A uniformly chosen element of `items`, or null when it is empty. The pointer is into `items` and valid
    /// while it is unchanged.
    template <std::ranges::random_access_range R>
    [[nodiscard]] static auto GetRandom(R& items) -> decltype(&*std::ranges::begin(items)) {
        auto size = std::ranges::ssize(items);
        if (size == 0) return nullptr;
        return &std::ranges::begin(items)[Engine::Random::Range(0, static_cast<int>(size))];
    }

    /// An element of `items` chosen with probability proportional to its weight (`weights[i]` for `items[i]`).
    /// Elements with a weight of 0 or less never win, and so do elements past the end of `weights`. Null (logged)
    /// when no element has a positive weight, so callers must handle the empty result.
    template <std::ranges::random_access_range R>
    [[nodiscard]] static auto GetRandom(R& items, std::span<const int> weights)
        -> decltype(&*std::ranges::begin(items)) {
        auto index = WeightedIndex(static_cast<size_t>(std::ranges::size(items)), weights);
        if (index < 0) return nullptr;
        return &std::ranges::begin(items)[index];
    }

    /// Shuffles in place: each position i from the first to the second-to-last swaps with a uniform position from
    /// i to the last.
    template <std::ranges::random_access_range R>
    static void Shuffle(R& items) {
        int size = static_cast<int>(std::ranges::ssize(items));
        auto first = std::ranges::begin(items);
        for (int i = 0; i < size - 1; ++i) std::ranges::iter_swap(first + i, first + Engine::Random::Range(i, size));
    }

    /// A uniform float between range.x and range.y, in whichever order they are given.
    [[nodiscard]] static float GetRandom(Engine::Vector2 range) { return Engine::Random::Range(range.x, range.y); }

    /// Calls `action` on every element in order; does nothing when `action` is empty (a null std::function or
    /// function pointer).
    template <std::ranges::input_range R, typename Action>
    static void ForEach(R& items, const Action& action) {
        if constexpr (std::is_constructible_v<bool, const Action&>)
            if (!static_cast<bool>(action)) return;
        for (auto& item : items) action(item);
    }

    /// True with probability `chance` (1 or more: always; 0 or less: never, barring a draw of exactly 0).
    [[nodiscard]] static bool Roll(float chance) { return chance >= Engine::Random::Value(); }

    [[nodiscard]] static constexpr Engine::Vector3 XY(Engine::Vector3 v) { return {v.x, v.y, 0}; }
    [[nodiscard]] static constexpr Engine::Vector3 XZ(Engine::Vector3 v) { return {v.x, 0, v.z}; }
    /// `v` turned counter-clockwise by `degrees`.
    [[nodiscard]] static Engine::Vector2 Rotate(Engine::Vector2 v, float degrees) {
        return Engine::Math::Rotate(v, degrees);
    }
    [[nodiscard]] static constexpr Engine::Color SetAlpha(Engine::Color color, float alpha) {
        return color.WithAlpha(alpha);
    }
    /// The shortest text that reads back as `value`, with '.' as the decimal separator whatever the locale.
    [[nodiscard]] static std::string ToStringWithDot(float value);
    /// The integer part of value x 100 as text, without a percent sign: 0.257 -> "25". Not-a-number shows "0".
    [[nodiscard]] static std::string ToPercentages(float value);
    /// Plays `preset` through Engine::Haptics (nothing while haptics are switched off).
    static void Play(Engine::EHapticPreset preset);

    /// Destroys every child of `entity`, last to first (at the end of the frame, like Destroy).
    static void RemoveAllChilds(Engine::Entity& entity);
    /// The direct children of `entity` in order; a copy, so the caller may destroy them while walking it.
    [[nodiscard]] static std::vector<Engine::Entity*> GetAllChilds(const Engine::Entity& entity);

private:
    /// The index the weighted draw picks among the first `count` elements, or -1 (logged) when none can win.
    [[nodiscard]] static int WeightedIndex(size_t count, std::span<const int> weights);
};

}  // namespace Tarvolin
