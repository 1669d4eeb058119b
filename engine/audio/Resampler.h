#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

/// Changes the pitch of 16-bit sound by reading it faster or slower (linear interpolation between frames), and
/// brings it to the two channels a device plays.
class Resampler {
public:
    /// Interleaved stereo at the input's rate: `pitch` 2 sounds an octave higher and lasts half as long, 0.5 an octave
    /// lower and twice as long; 1 copies the frames exactly. Mono input plays on both channels. `channels` is 1 or 2;
    /// `pitch` must be above 0.
    [[nodiscard]] static std::vector<int16_t> ToStereo(std::span<const int16_t> samples, int channels, float pitch);
};

}  // namespace Engine
