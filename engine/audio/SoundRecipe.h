#pragma once
#include <vector>

#include "engine/audio/SoundLayer.h"

namespace Engine {

class Fields;

/// A sound described by its layers and synthesised at load (SoundSynthesizer): `Sounds/<Name>.json`, authored as
/// {"volume": 0.8, "layers": [{"type": "Tone", "wave": "Square", "frequency": 880, "envelope": {...}}, ...]}.
struct SoundRecipe {
    /// In [0, 1], applied to the mix of every layer.
    float volume = 1;
    /// Played together, each from its own delay; the sound lasts until the last one ends.
    std::vector<SoundLayer> layers;

    /// Seconds from the start to the end of the last layer; 0 without layers.
    [[nodiscard]] float Duration() const;
    void Reflect(Fields& fields);
};

}  // namespace Engine
