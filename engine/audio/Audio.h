#pragma once
// Sound for the whole program: one-shots over each other, one music track, one master volume.
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace Engine {

template <typename T>
class AssetRef;

class Audio {
public:
    /// Opens a backend; returns null with a reason in `failure` when it cannot (no audio device).
    using BackendFactory = std::function<std::unique_ptr<AudioBackend>(std::string& failure)>;

    /// Pitches outside this range are clamped: two octaves either way.
    static constexpr float MinPitch = 0.25f;
    static constexpr float MaxPitch = 4;

    /// Plays through the backend `open` gives and registers the clip loaders with Assets (Boot calls it, after every
    /// Assets::Reset). When `open` fails, the program runs silent on a NullAudioBackend after one warning, and nothing
    /// more is said about it. The master volume carries over to the new backend.
    static void Install(const BackendFactory& open);
    /// The backend in use (a NullAudioBackend before Install and after Reset); lives until the next Install or Reset.
    [[nodiscard]] static AudioBackend& Backend();

    /// Plays the clip once. `volume` is clamped to [0, 1] and scaled by the master volume; `pitch` 2 is an octave
    /// higher (and twice as fast), clamped to [MinPitch, MaxPitch].
    static void PlayOneShot(const AudioClip& clip, float volume = 1, float pitch = 1);
    /// Plays one clip of the list, picked with Engine::Random (drawn only when there is a choice). Nothing plays for
    /// an empty list or when the picked clip cannot be loaded (which Assets logs). Callers include AssetRef.h.
    static void PlayOneShot(std::span<const AssetRef<AudioClip>> clips, float volume = 1, float pitch = 1);

    /// Replaces the music track and starts it from the beginning, looping until StopMusic unless `loop` is false.
    /// `volume` is clamped to [0, 1] and scaled by the master volume.
    static void PlayMusic(const AudioClip& clip, bool loop = true, float volume = 1);
    static void StopMusic();
    /// True while a track plays, even muted by a master volume of 0.
    [[nodiscard]] static bool IsMusicPlaying();

    /// Scales every sound, playing or to come, music included; clamped to [0, 1], 0 mutes. 1 after Reset.
    static void SetMasterVolume(float volume);
    [[nodiscard]] static float MasterVolume();

    /// Stops every sound: back to the null backend and a master volume of 1 (program end, test teardown).
    static void Reset();
};

}  // namespace Engine
