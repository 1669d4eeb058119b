/*
 * Resamples by stepping through the input `pitch` frames at a time and blending the two nearest
 * frames.
 */
#include "engine/audio/Resampler.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace Engine {

std::vector<int16_t> Resampler::ToStereo(std::span<const int16_t> samples, int channels, float pitch) {
    assert((channels == 1 || channels == 2) && "Resampler::ToStereo: the input is mono or stereo");
    assert(pitch > 0 && "Resampler::ToStereo: pitch must be above 0");
    auto width = size_t(channels);
    size_t frames = samples.size() / width;
    if (frames == 0) return {};
    // The last output frame reads at or before the last input frame, so nothing is read past the end.
    size_t outFrames = size_t(double(frames - 1) / pitch) + 1;
    // With 5 input frames and pitch 2 this is 4 / 2 + 1 = 3 output frames, read at positions 0, 2
    // and 4.
    std::vector<int16_t> out(outFrames * 2);
    for (size_t i = 0; i < outFrames; ++i) {
        double position = double(i) * pitch;
        auto before = std::min(size_t(position), frames - 1);
        // On the last frame both neighbours are the same one, so the blend returns it unchanged.
        size_t after = std::min(before + 1, frames - 1);
        double t = position - double(before);
        for (size_t side = 0; side < 2; ++side) {
            size_t channel = width == 1 ? 0 : side;
            double a = samples[before * width + channel], b = samples[after * width + channel];
            // The blend lies between two 16-bit samples, so the cast cannot overflow.
            out[i * 2 + side] = int16_t(std::lround(a + (b - a) * t));
        }
    }
    return out;
}

}  // namespace Engine
