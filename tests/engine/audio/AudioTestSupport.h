#pragma once
// Helpers shared by the audio tests: writing WAV files and measuring samples.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

namespace Engine::Testing {

/// Writes 16-bit PCM as a minimal WAV file ("fmt " then "data").
inline void WriteWav(const std::filesystem::path& file, std::span<const int16_t> samples, int channels, int rate) {
    std::ofstream out(file, std::ios::binary);
    auto word = [&out](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(char((v >> (8 * i)) & 0xFF));
    };
    auto dataBytes = uint32_t(samples.size() * 2);
    out << "RIFF";
    word(36 + dataBytes, 4);
    out << "WAVEfmt ";
    word(16, 4);
    word(1, 2);  // integer PCM
    word(uint32_t(channels), 2);
    word(uint32_t(rate), 4);
    word(uint32_t(rate * channels * 2), 4);
    word(uint32_t(channels * 2), 2);
    word(16, 2);
    out << "data";
    word(dataBytes, 4);
    for (int16_t s : samples) word(uint16_t(s), 2);
}

/// The largest magnitude among the samples.
inline int Peak(std::span<const int16_t> samples) {
    int peak = 0;
    for (int16_t s : samples) peak = std::max(peak, std::abs(int(s)));
    return peak;
}

/// Root mean square over the samples, in sample units.
inline double Rms(std::span<const int16_t> samples) {
    double sum = 0;
    for (int16_t s : samples) sum += double(s) * s;
    return samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
}

/// Sign changes between neighbouring samples: twice the number of cycles of a clean tone.
inline int ZeroCrossings(std::span<const int16_t> samples, size_t stride = 1) {
    int count = 0;
    for (size_t i = stride; i < samples.size(); i += stride)
        if ((samples[i - stride] < 0) != (samples[i] < 0)) ++count;
    return count;
}

}  // namespace Engine::Testing
