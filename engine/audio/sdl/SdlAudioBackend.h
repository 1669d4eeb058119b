#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace Engine {

/// Plays through SDL_mixer on the default device, opened at 44.1 kHz, 16-bit stereo (SDL converts to whatever the
/// hardware wants, so every decoded clip has that one layout). Mixer channel 0 is kept for the music track; the other
/// 15 play one-shots, and a one-shot started while all 15 are busy is dropped.
class SdlAudioBackend final : public AudioBackend {
public:
    /// A factory for Audio::Install: starts SDL's audio and opens the device; null with `failure` set when that fails.
    [[nodiscard]] static std::unique_ptr<AudioBackend> Open(std::string& failure);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    /// Decodes the whole file (Mix_LoadWAV_RW) into the clip's samples.
    [[nodiscard]] std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& file, std::string path) override;
    void PlayOneShot(const AudioClip& clip, float volume, float pitch) override;
    void PlayMusic(const AudioClip& clip, bool loop, float volume) override;
    void StopMusic() override;
    [[nodiscard]] bool IsMusicPlaying() const override;
    void SetMasterVolume(float volume) override;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    /// What one mixer channel plays. The chunk only points into the samples, so it goes first (members are destroyed
    /// in reverse order): freeing it stops the channel before the samples are released.
    struct Voice {
        std::shared_ptr<const std::vector<int16_t>> samples;  // interleaved stereo
        std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
    };

    SdlAudioBackend();
    /// Plays the clip on `channel` (-1: the first free one-shot channel) `loops` more times (-1: endlessly).
    void Start(int channel, const AudioClip& clip, float volume, float pitch, int loops);

    std::vector<Voice> voices;  // by mixer channel; a channel's voice stays until the channel plays another
};

}  // namespace Engine
