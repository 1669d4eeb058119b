#pragma once
#include <vector>

#include "engine/audio/SoundLayer.h"
#include "engine/audio/SoundSequence.h"

namespace Engine {

class Fields;

/// A sound described by its layers and synthesised at load (SoundSynthesizer): `Sounds/<Name>.json`, authored as
/// {"volume": 0.8, "layers": [{"type": "Tone", "wave": "Square", "frequency": 880, "envelope": {...}}, ...]},
/// optionally with a "sequence" of notes (tunes, music loops) played with the layers.
struct SoundRecipe {
    /// In [0, 1], applied to the mix of every layer.
    float volume = 1;
    /// Played together, each from its own delay; the sound lasts until the last one ends.
    std::vector<SoundLayer> layers;
    /// Notes on a beat grid; no voices by default.
    SoundSequence sequence;

    /// Whether the sound is one loop of a looping sequence: exactly the sequence's grid long, tails folded back.
    [[nodiscard]] bool Loops() const { return sequence.loop && !sequence.voices.empty(); }
    /// Seconds of sound: the grid of a looping sequence, else until the last layer or note ends; 0 without either.
    [[nodiscard]] float Duration() const;
    /// The layers followed by the sequence's notes, as the synthesiser plays them.
    [[nodiscard]] std::vector<SoundLayer> AllLayers() const;
    void Reflect(Fields& fields);
};

}  // namespace Engine
