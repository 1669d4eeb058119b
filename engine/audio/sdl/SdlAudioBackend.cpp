#include "engine/audio/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cmath>
#include <cstring>
#include <fmt/format.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Resampler.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {
constexpr int Channels = 16;
constexpr int MusicChannel = 0;  // reserved: Mix_PlayChannel(-1, ...) never picks it
constexpr int BufferFrames = 1024;  // about 23 ms of latency at 44.1 kHz

int MixerVolume(float volume) { return int(std::lround(volume * MIX_MAX_VOLUME)); }
}  // namespace

void SdlAudioBackend::ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

SdlAudioBackend::SdlAudioBackend() : voices(Channels) {}

std::unique_ptr<AudioBackend> SdlAudioBackend::Open(std::string& failure) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        failure = SDL_GetError();
        return nullptr;
    }
    // Allowing no changes makes SDL convert to the hardware's format, so decoded chunks all come as 16-bit stereo.
    if (Mix_OpenAudioDevice(AudioClip::SampleRate, AUDIO_S16SYS, 2, BufferFrames, nullptr, 0) != 0) {
        failure = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        Log::Warning("Audio", fmt::format("OGG files cannot be decoded: {}", Mix_GetError()));
    Mix_AllocateChannels(Channels);
    Mix_ReserveChannels(1);
    return std::unique_ptr<AudioBackend>(new SdlAudioBackend());
}

SdlAudioBackend::~SdlAudioBackend() {
    Mix_HaltChannel(-1);
    voices.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);  // SDL counts starts, so this only undoes ours
}

std::shared_ptr<AudioClip> SdlAudioBackend::LoadFile(const std::filesystem::path& file, std::string path) {
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk(source ? Mix_LoadWAV_RW(source, 1) : nullptr);
    if (!chunk) {
        Log::Error("Audio", fmt::format("cannot load sound '{}': {}", path, source ? Mix_GetError() : SDL_GetError()));
        return nullptr;
    }
    std::vector<int16_t> samples(chunk->alen / sizeof(int16_t) / 2 * 2);  // whole stereo frames
    std::memcpy(samples.data(), chunk->abuf, samples.size() * sizeof(int16_t));
    return std::make_shared<AudioClip>(std::move(path), 2, std::move(samples));
}

void SdlAudioBackend::Start(int channel, const AudioClip& clip, float volume, float pitch, int loops) {
    if (clip.Samples().empty()) return;  // nothing decoded (loaded while no device was open) or no sound at all
    Voice voice;
    if (clip.Channels() == 2 && pitch == 1) voice.samples = clip.SharedSamples();
    else voice.samples = std::make_shared<const std::vector<int16_t>>(Resampler::ToStereo(clip.Samples(), clip.Channels(), pitch));
    // The mixer only reads the buffer; the cast answers SDL_mixer's non-const signature.
    auto bytes = reinterpret_cast<Uint8*>(const_cast<int16_t*>(voice.samples->data()));
    voice.chunk.reset(Mix_QuickLoad_RAW(bytes, Uint32(voice.samples->size() * sizeof(int16_t))));
    if (!voice.chunk) {
        Log::Error("Audio", fmt::format("cannot play sound '{}': {}", clip.Path(), Mix_GetError()));
        return;
    }
    Mix_VolumeChunk(voice.chunk.get(), MixerVolume(volume));
    int playing = Mix_PlayChannel(channel, voice.chunk.get(), loops);
    // The channel's previous voice has ended, or was just replaced on the music channel: it can go.
    if (playing >= 0) voices[size_t(playing)] = std::move(voice);
}

void SdlAudioBackend::PlayOneShot(const AudioClip& clip, float volume, float pitch) {
    if (volume <= 0) return;  // nothing to hear; saves converting the samples
    Start(-1, clip, volume, pitch, 0);
}

void SdlAudioBackend::PlayMusic(const AudioClip& clip, bool loop, float volume) {
    StopMusic();
    Start(MusicChannel, clip, volume, 1, loop ? -1 : 0);
}

void SdlAudioBackend::StopMusic() {
    Mix_HaltChannel(MusicChannel);
    voices[MusicChannel] = {};
}

bool SdlAudioBackend::IsMusicPlaying() const { return Mix_Playing(MusicChannel) != 0; }

void SdlAudioBackend::SetMasterVolume(float volume) {
    // A channel's volume scales every chunk it plays: setting all of them scales one-shots and music, playing or not.
    Mix_Volume(-1, MixerVolume(volume));
}

}  // namespace Engine
