#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace Engine {

/// Plays nothing; records what would have been heard, for tests and headless runs. Files are not decoded: a clip
/// from a WAV file knows its length from the header, one from an OGG file does not (0). Without a clock, music
/// counts as playing until StopMusic, looping or not.
class NullAudioBackend final : public AudioBackend {
public:
    /// One one-shot as the device would have played it.
    struct PlayedSound {
        std::string clip;  ///< the clip's path
        float volume;      ///< after the master volume
        float pitch;
        bool operator==(const PlayedSound&) const = default;
    };

    /// A factory for Audio::Install; never fails.
    [[nodiscard]] static std::unique_ptr<AudioBackend> Open(std::string& failure);

    [[nodiscard]] std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& file, std::string path) override;
    void PlayOneShot(const AudioClip& clip, float volume, float pitch) override;
    void PlayMusic(const AudioClip& clip, bool loop, float volume) override;
    void StopMusic() override;
    [[nodiscard]] bool IsMusicPlaying() const override { return musicPlaying; }
    void SetMasterVolume(float volume) override { masterVolume = volume; }

    /// Every one-shot so far, oldest first.
    [[nodiscard]] const std::vector<PlayedSound>& Played() const { return played; }
    /// The path of the music track playing, or of the last one.
    [[nodiscard]] const std::string& Music() const { return music; }
    [[nodiscard]] bool MusicLoops() const { return musicLoops; }
    /// How loud the music is heard now: the track's volume times the master volume while it plays, else 0.
    [[nodiscard]] float MusicVolume() const { return musicPlaying ? musicVolume * masterVolume : 0.f; }
    /// How many times a track was started (a restart of the same clip counts).
    [[nodiscard]] int MusicStarts() const { return musicStarts; }

private:
    std::vector<PlayedSound> played;
    std::string music;
    bool musicPlaying = false;
    bool musicLoops = false;
    float musicVolume = 1;
    int musicStarts = 0;
    float masterVolume = 1;
};

}  // namespace Engine
