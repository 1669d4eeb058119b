#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

class AudioClip;

/// What decodes sound files and plays clips on some device; Audio owns one. Volumes are in [0, 1] and pitches in
/// [Audio::MinPitch, Audio::MaxPitch] when they arrive here. A backend keeps whatever it plays alive itself: the
/// clip passed in may be released as soon as the call returns.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    /// Reads a WAV or OGG file into a clip named `path` (relative to assets/); null after a logged error.
    [[nodiscard]] virtual std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& file, std::string path) = 0;
    /// Starts the clip once, over whatever else plays, at `volume` times the master volume.
    virtual void PlayOneShot(const AudioClip& clip, float volume, float pitch) = 0;
    /// Replaces the music track (restarting it if it is the same clip), played at `volume` times the master volume.
    virtual void PlayMusic(const AudioClip& clip, bool loop, float volume) = 0;
    virtual void StopMusic() = 0;
    /// True from PlayMusic until StopMusic or, without a loop, the track's end; a muted track still plays.
    [[nodiscard]] virtual bool IsMusicPlaying() const = 0;
    /// Scales everything, including sounds already playing; 0 mutes.
    virtual void SetMasterVolume(float volume) = 0;
};

}  // namespace Engine
