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
struct State {
    std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
    float masterVolume = 1;
};
State& S() {
    static State state;
    return state;
}

/// Out-of-range and NaN values (from authored data or arithmetic) become the nearest usable one.
float Clamped(float value, float min, float max, float whenNaN) {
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
    backend->SetMasterVolume(S().masterVolume);
    S().backend = std::move(backend);
    AudioClipLoader::Register();
}

AudioBackend& Audio::Backend() { return *S().backend; }

void Audio::PlayOneShot(const AudioClip& clip, float volume, float pitch) {
    S().backend->PlayOneShot(clip, Clamped(volume, 0, 1, 0), Clamped(pitch, MinPitch, MaxPitch, 1));
}

void Audio::PlayOneShot(std::span<const AssetRef<AudioClip>> clips, float volume, float pitch) {
    if (clips.empty()) return;
    size_t pick = clips.size() == 1 ? 0 : size_t(Random::Range(0, int(clips.size())));
    if (std::shared_ptr<AudioClip> clip = clips[pick].Get()) PlayOneShot(*clip, volume, pitch);
}

void Audio::PlayMusic(const AudioClip& clip, bool loop) { S().backend->PlayMusic(clip, loop); }

void Audio::StopMusic() { S().backend->StopMusic(); }

bool Audio::IsMusicPlaying() { return S().backend->IsMusicPlaying(); }

void Audio::SetMasterVolume(float volume) {
    S().masterVolume = Clamped(volume, 0, 1, 0);
    S().backend->SetMasterVolume(S().masterVolume);
}

float Audio::MasterVolume() { return S().masterVolume; }

void Audio::Reset() {
    S().backend = std::make_unique<NullAudioBackend>();
    S().masterVolume = 1;
}

}  // namespace Engine
