/*
 * Forwards sound calls to a single backend kept in one shared state, next to the master volume.
 * The backend pointer is never null: it starts as a NullAudioBackend, and a failed Install or a
 * Reset puts a new one in, so callers need no check. Volumes and pitches are clamped here before
 * they are handed on. Install swaps the backend first and registers the clip loaders last.
 */
#include "engine/audio/Audio.h"

#include <cmath>
#include <fmt/format.h>

#include "engine/assets/AssetRef.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/null/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace Engine {
namespace {
struct AudioState {
    std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
    float masterVolume = 1;
};
AudioState& SharedAudioState() {
    static AudioState state;
    return state;
}

/// Out-of-range and NaN values (from authored data or arithmetic) become the nearest usable one.
float Clamped(float value, float min, float max, float whenNaN) {
    // NaN is tested first because it compares false with both limits, so a clamp cannot be relied
    // on to catch it. A NaN volume becomes 0 (silence), a NaN pitch 1 (unchanged).
    return std::isnan(value) ? whenNaN : Math::Clamp(value, min, max);
}
}  // namespace

void Audio::Install(const BackendFactory& open) {
    std::string failure;
    std::unique_ptr<AudioBackend> backend = open(failure);
    if (!backend) {
        Log::Warning("Audio", fmt::format("no audio device ({}); the game runs silent", failure));
        backend = std::make_unique<NullAudioBackend>();
    }
    backend->SetMasterVolume(SharedAudioState().masterVolume);
    SharedAudioState().backend = std::move(backend);
    AudioClipLoader::Register();
}

AudioBackend& Audio::Backend() { return *SharedAudioState().backend; }

void Audio::PlayOneShot(const AudioClip& clip, float volume, float pitch) {
    SharedAudioState().backend->PlayOneShot(clip, Clamped(volume, 0, 1, 0), Clamped(pitch, MinPitch, MaxPitch, 1));
}

void Audio::PlayOneShot(std::span<const AssetRef<AudioClip>> clips, float volume, float pitch) {
    if (clips.empty()) return;
    size_t pick = clips.size() == 1 ? 0 : size_t(Random::Range(0, int(clips.size())));
    // The local pointer keeps the clip alive for the length of the call; after that the backend
    // holds what it plays.
    if (std::shared_ptr<AudioClip> clip = clips[pick].Get()) PlayOneShot(*clip, volume, pitch);
}

void Audio::PlayMusic(const AudioClip& clip, bool loop, float volume) {
    SharedAudioState().backend->PlayMusic(clip, loop, Clamped(volume, 0, 1, 0));
}

void Audio::StopMusic() { SharedAudioState().backend->StopMusic(); }

bool Audio::IsMusicPlaying() { return SharedAudioState().backend->IsMusicPlaying(); }

void Audio::SetMasterVolume(float volume) {
    // The clamped value is what is stored, so setting 1.5 reads back as 1 and a later Install
    // passes on 1.
    SharedAudioState().masterVolume = Clamped(volume, 0, 1, 0);
    SharedAudioState().backend->SetMasterVolume(SharedAudioState().masterVolume);
}

float Audio::MasterVolume() { return SharedAudioState().masterVolume; }

void Audio::Reset() {
    SharedAudioState().backend = std::make_unique<NullAudioBackend>();
    SharedAudioState().masterVolume = 1;
}

}  // namespace Engine
