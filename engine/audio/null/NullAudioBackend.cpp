/*
 * Stands in for a sound device by keeping what was asked of it. LoadFile checks that a file opens
 * and that .wav and .ogg files begin as their format demands, then gives the clip only a path and
 * a length. One-shots go into a growing list, while music is a single set of fields that each
 * PlayMusic overwrites.
 */
#include "engine/audio/null/NullAudioBackend.h"

#include <fmt/format.h>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {
uint32_t LittleEndian(const char* bytes) {
    // Unsigned bytes, since a plain char above 127 could be negative and spill ones into the
    // higher bits.
    auto b = reinterpret_cast<const unsigned char*>(bytes);
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

/// Seconds of sound in a WAV file, from its "fmt " and "data" chunk headers; false when it is no readable WAV.
bool ReadWavSeconds(std::ifstream& in, double& seconds) {
    char header[12];
    if (!in.read(header, 12) || std::string_view(header, 4) != "RIFF" || std::string_view(header + 8, 4) != "WAVE")
        return false;
    uint32_t bytesPerSecond = 0;
    char chunk[8];
    while (in.read(chunk, 8)) {
        std::string_view id(chunk, 4);
        uint32_t size = LittleEndian(chunk + 4);
        if (id == "fmt ") {
            char format[16];
            if (size < 16 || !in.read(format, 16)) return false;
            bytesPerSecond = LittleEndian(format + 8);
            // An 18-byte format chunk leaves 2 bytes, which the seek below skips.
            size -= 16;
        } else if (id == "data") {
            if (bytesPerSecond == 0) return false;
            // At 88200 bytes per second, 44100 bytes of data last 0.5 s.
            seconds = double(size) / bytesPerSecond;
            return true;
        }
        in.seekg(std::streamoff(size) + (size & 1), std::ios::cur);  // chunks are padded to an even size
    }
    return false;
}
}  // namespace

std::unique_ptr<AudioBackend> NullAudioBackend::Open(std::string&) { return std::make_unique<NullAudioBackend>(); }

std::shared_ptr<AudioClip> NullAudioBackend::LoadFile(const std::filesystem::path& file, std::string path) {
    std::ifstream in(file, std::ios::binary);
    std::string error;
    double seconds = 0;
    char magic[4];
    if (!in) error = "cannot open the file";
    else if (file.extension() == ".wav" && !ReadWavSeconds(in, seconds)) error = "not a WAV file with a format and data";
    else if (file.extension() == ".ogg" && !(in.read(magic, 4) && std::string_view(magic, 4) == "OggS"))
        error = "not an OGG file";
    if (!error.empty()) {
        Log::Error("Audio", fmt::format("cannot load sound '{}': {}", path, error));
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(path), seconds);
}

void NullAudioBackend::PlayOneShot(const AudioClip& clip, float volume, float pitch) {
    // The master volume is fixed into the record here; later changes to it leave past entries
    // alone.
    played.push_back({clip.Path(), volume * masterVolume, pitch});
}

void NullAudioBackend::PlayMusic(const AudioClip& clip, bool loop, float volume) {
    music = clip.Path();
    musicPlaying = true;
    musicLoops = loop;
    musicVolume = volume;
    ++musicStarts;
}

// The path and loop flag stay, so Music still names the last track.
void NullAudioBackend::StopMusic() { musicPlaying = false; }

}  // namespace Engine
