#pragma once
#include "engine/audio/SoundEnvelope.h"

namespace Engine {

class Fields;

enum class ESoundLayerType { Tone, Noise };
enum class EWaveform { Sine, Square, Triangle, Saw };

/// One voice of a sound recipe: a tone of some waveform whose pitch slides from `frequency` to `endFrequency`, or
/// white noise through a low-pass filter; shaped by its envelope and scaled by its volume.
struct SoundLayer {
    ESoundLayerType type = ESoundLayerType::Tone;
    /// Tone only.
    EWaveform wave = EWaveform::Sine;
    /// Tone only: hertz at the start.
    float frequency = 440;
    /// Tone only: hertz reached at the end of the envelope, sliding evenly in pitch; 0 keeps `frequency`.
    float endFrequency = 0;
    /// Noise only: 0 keeps white noise, 1 leaves a dull rumble; the loudness stays the same.
    float lowPass = 0;
    /// In [0, 1], before the recipe's own volume.
    float volume = 1;
    /// Seconds of silence before the envelope starts.
    float delay = 0;
    SoundEnvelope envelope;

    /// Seconds from the start of the sound to the end of this layer.
    [[nodiscard]] float End() const { return delay + envelope.duration; }
    void Reflect(Fields& fields);
};

}  // namespace Engine
