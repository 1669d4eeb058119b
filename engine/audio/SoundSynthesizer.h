#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/SoundRecipe.h"

namespace Engine {

/// Turns a recipe into sound: pure computation, no device. The same recipe always gives the same samples (noise
/// comes from a generator of its own, so synthesis never moves the game's Random sequence).
class SoundSynthesizer {
public:
    /// Mono 16-bit samples at AudioClip::SampleRate, as long as the recipe (rounded to whole samples). Layers are
    /// summed, scaled by the recipe's volume and clipped to full scale; in a looping recipe, sound past the end is
    /// added at the start.
    [[nodiscard]] static std::vector<int16_t> Render(const SoundRecipe& recipe);
    /// How many samples Render makes of `recipe`, without making them.
    [[nodiscard]] static size_t SampleCount(const SoundRecipe& recipe);
};

}  // namespace Engine
