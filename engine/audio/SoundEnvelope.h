#pragma once

namespace Engine {

class Fields;

/// The loudness of one recipe layer over its life, from 0 to 1. Authored as
/// {"attack": 0.01, "decay": 0.1, "sustain": 0.5, "release": 0.1, "duration": 0.3} (seconds, sustain a level).
struct SoundEnvelope {
    /// Seconds rising from silence to full level.
    float attack = 0.005f;
    /// Seconds falling from full level to the sustain level, after the attack.
    float decay = 0.05f;
    /// Level held after the decay, in [0, 1].
    float sustain = 0.5f;
    /// Seconds fading to silence at the end: over the last `release` seconds the level is scaled down to 0.
    float release = 0.05f;
    /// Seconds from the start of the attack to the end of the release: the layer's length.
    float duration = 0.2f;

    /// The level `seconds` after the layer starts: 0 before it and from `duration` on.
    [[nodiscard]] float LevelAt(float seconds) const;
    /// Values outside their authoring ranges are clamped, with a warning.
    void Reflect(Fields& fields);
};

}  // namespace Engine
