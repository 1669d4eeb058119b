#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace Engine {

class AudioClip;

/// Plays one clip from an entity. A one-shot source starts its clip over whatever else plays and cannot call it
/// back: the sound plays to its end whatever becomes of the source. A looping source plays as the program's one
/// music track (Audio::PlayMusic), at pitch 1: starting another looping source replaces it, and the track stops
/// when the source holding it is stopped or destroyed. Volumes are in [0, 1] before the master volume.
class AudioSource final : public Component {
public:
    void SetClip(std::shared_ptr<AudioClip> value) { clip = std::move(value); }
    [[nodiscard]] const std::shared_ptr<AudioClip>& Clip() const { return clip; }
    void SetVolume(float value) { volume = value; }
    [[nodiscard]] float Volume() const { return volume; }
    /// 2 is an octave higher (one-shots only); clamped by Audio.
    void SetPitch(float value) { pitch = value; }
    [[nodiscard]] float Pitch() const { return pitch; }
    void SetLoop(bool value) { loop = value; }
    [[nodiscard]] bool Loop() const { return loop; }

    /// Starts the clip from its beginning; nothing without a clip.
    void Play();
    /// Stops the music track if this source holds it; a one-shot already started is not stopped.
    void Stop();
    /// True while this source's looping clip is the music track.
    [[nodiscard]] bool HoldsMusic() const;
    /// Seconds the clip lasts (0 without a clip, or when its length is unknown).
    [[nodiscard]] double ClipLength() const;

    void OnDestroyed() override;

private:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

}  // namespace Engine
