/*
 * Checks the conversion of 16-bit samples into interleaved stereo at a given pitch. Short
 * hand-written inputs pin down exact values, while a generated sine is measured by length, zero
 * crossings and peak, since its resampled values are not worth listing. An empty input gives an
 * empty result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Resampler.h"
#include "tests/engine/audio/AudioTestSupport.h"

using namespace Engine;
using namespace Engine::Testing;

namespace {
/// One second of a mono sine at `hertz`, at half of full scale.
std::vector<int16_t> Sine(double hertz) {
    std::vector<int16_t> samples(AudioClip::SampleRate);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = int16_t(std::lround(16000 * std::sin(2 * std::numbers::pi * hertz * double(i) / AudioClip::SampleRate)));
    return samples;
}
}  // namespace

TEST(Resampler, CopiesMonoOntoBothChannelsAtPitchOne) {
    const std::vector<int16_t> mono{0, 100, -200, 32767, -32768};
    EXPECT_EQ(Resampler::ToStereo(mono, 1, 1), (std::vector<int16_t>{0, 0, 100, 100, -200, -200, 32767, 32767, -32768, -32768}));
}

TEST(Resampler, KeepsStereoChannelsApart) {
    const std::vector<int16_t> stereo{1000, -1000, 2000, -2000, 3000, -3000};
    EXPECT_EQ(Resampler::ToStereo(stereo, 2, 1), stereo);
    // At half pitch the read position advances half a frame: 0, 0.5, 1, 1.5, 2. Three frames
    // become five, not six, because 2.5 lies past the last one.
    EXPECT_EQ(Resampler::ToStereo(stereo, 2, 0.5f),
              (std::vector<int16_t>{1000, -1000, 1500, -1500, 2000, -2000, 2500, -2500, 3000, -3000}));
}

TEST(Resampler, RaisesThePitchByPlayingFasterAndLowersItBySlowingDown) {
    const std::vector<int16_t> source = Sine(440);
    const int sourceCrossings = ZeroCrossings(source);
    for (float pitch : {2.f, 1.5f, 0.5f}) {
        std::vector<int16_t> out = Resampler::ToStereo(source, 1, pitch);
        size_t frames = out.size() / 2;
        // At pitch 1.5, 44100 source frames give about 29400; one frame of slack covers rounding
        // at the end.
        EXPECT_NEAR(double(frames), AudioClip::SampleRate / pitch, 1) << "pitch " << pitch;
        // The same cycles in 1 / pitch of the time: the frequency is multiplied by the pitch.
        EXPECT_NEAR(ZeroCrossings(out, 2), sourceCrossings, 2) << "pitch " << pitch;
        EXPECT_NEAR(Peak(out), 16000, 200) << "pitch " << pitch;
    }
}

TEST(Resampler, GivesNothingForNoSamples) { EXPECT_TRUE(Resampler::ToStereo({}, 1, 2).empty()); }
