/*
 * Checks the rendering of layered tones and noise to mono samples, and the envelope that shapes a
 * layer's level over time. Small builders make a layer, give it an envelope and wrap it in a
 * recipe. The rendered samples are then judged by length, peak, root mean square and zero
 * crossings rather than value by value. Envelope levels are also checked directly, without
 * rendering.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/core/Random.h"
#include "tests/engine/audio/AudioTestSupport.h"

using namespace Engine;
using namespace Engine::Testing;

namespace {
constexpr int Rate = AudioClip::SampleRate;

// An end frequency of 0 means no slide: the pitch stays at the start frequency.
SoundLayer Tone(EWaveform wave, float frequency, float endFrequency = 0) {
    SoundLayer layer;
    layer.wave = wave;
    layer.frequency = frequency;
    layer.endFrequency = endFrequency;
    return layer;
}

SoundLayer Noise(float lowPass) {
    SoundLayer layer;
    layer.type = ESoundLayerType::Noise;
    layer.lowPass = lowPass;
    return layer;
}

/// Full level from the first sample to the release.
SoundEnvelope Flat(float duration, float release = 0.05f) {
    return {.attack = 0, .decay = 0, .sustain = 1, .release = release, .duration = duration};
}

SoundRecipe Single(SoundLayer layer, float volume = 1) {
    SoundRecipe recipe;
    recipe.volume = volume;
    recipe.layers = {layer};
    return recipe;
}

// The result is a view into the given samples, so they must outlive it, and the window must lie
// within them.
std::span<const int16_t> Window(const std::vector<int16_t>& samples, double fromSeconds, double seconds) {
    return std::span(samples).subspan(size_t(fromSeconds * Rate), size_t(seconds * Rate));
}
}  // namespace

TEST(SoundSynthesizer, LastsUntilItsLatestLayerEnds) {
    struct Case {
        std::vector<std::pair<float, float>> layers;  // delay, duration
        size_t samples;
    };
    // The length is the latest delay + duration, whatever the order of the layers: 0.3 + 0.25 =
    // 0.55 s gives 24255 samples, and in the last case the first layer decides with 0.2 s, or
    // 8820.
    const Case cases[] = {
        {{}, 0},
        {{{0, 0.5f}}, 22050},
        {{{0, 0.2f}, {0.3f, 0.25f}}, 24255},
        {{{0.1f, 0.1f}, {0, 0.05f}}, 8820},
    };
    for (const Case& c : cases) {
        SoundRecipe recipe;
        for (auto [delay, duration] : c.layers) {
            SoundLayer layer = Tone(EWaveform::Sine, 440);
            layer.delay = delay;
            layer.envelope.duration = duration;
            recipe.layers.push_back(layer);
        }
        EXPECT_EQ(SoundSynthesizer::Render(recipe).size(), c.samples) << c.layers.size() << " layers";
    }
}

TEST(SoundSynthesizer, PeaksAtTheLayerVolumeTimesTheRecipeVolume) {
    for (EWaveform wave : {EWaveform::Sine, EWaveform::Square, EWaveform::Triangle, EWaveform::Saw}) {
        SoundLayer layer = Tone(wave, 440);
        layer.volume = 0.5f;
        layer.envelope = Flat(0.3f);
        int peak = Peak(SoundSynthesizer::Render(Single(layer, 0.8f)));
        // Volumes multiply: 0.5 * 0.8 = 0.4 of full scale, with 2% of full scale allowed either
        // way.
        EXPECT_NEAR(peak, 0.4 * 32767, 0.02 * 32767) << "wave " << int(wave);
    }
}

TEST(SoundSynthesizer, KeepsNoiseAsLoudThroughAnyLowPassWithoutClippingIt) {
    for (float lowPass : {0.f, 0.5f, 0.9f}) {
        SoundLayer layer = Noise(lowPass);
        // Quiet enough to leave headroom: peaks may reach 2.5 times the layer volume before they
        // hit full scale.
        layer.volume = 0.4f;
        // The default release starts at 0.95 s, so the 0.9 s measured below is all at full level.
        layer.envelope = Flat(1);
        std::vector<int16_t> samples = SoundSynthesizer::Render(Single(layer));
        // Uniform white noise in [-1, 1] has a root mean square of 1 / sqrt(3).
        EXPECT_NEAR(Rms(Window(samples, 0, 0.9)), 0.4 * 32767 / std::sqrt(3.0), 0.1 * 0.4 * 32767 / std::sqrt(3.0))
            << "lowPass " << lowPass;
        EXPECT_LT(Peak(samples), 32767) << "lowPass " << lowPass;
    }
}

TEST(SoundSynthesizer, FiltersMoreOfTheHighsAsTheLowPassGrows) {
    // Starts at the largest int so that the first, unfiltered noise passes and sets the mark for
    // the next.
    int previous = std::numeric_limits<int>::max();
    for (float lowPass : {0.f, 0.5f, 0.9f}) {
        SoundLayer layer = Noise(lowPass);
        layer.envelope = Flat(0.5f);
        int crossings = ZeroCrossings(SoundSynthesizer::Render(Single(layer)));
        // Fewer zero crossings mean less high-frequency content; each stronger filter must leave
        // less than half as many as the one before.
        EXPECT_LT(crossings, previous / 2) << "lowPass " << lowPass;
        previous = crossings;
    }
}

TEST(SoundSynthesizer, EndsInSilence) {
    // Each layer is taken by copy because the loop gives it its own envelope.
    for (SoundLayer layer : {Tone(EWaveform::Square, 880), Tone(EWaveform::Saw, 120, 60), Noise(0.2f)}) {
        layer.envelope = {.attack = 0.01f, .decay = 0.05f, .sustain = 0.7f, .release = 0.1f, .duration = 0.4f};
        std::vector<int16_t> samples = SoundSynthesizer::Render(Single(layer));
        ASSERT_EQ(samples.size(), size_t(0.4 * Rate));
        int peak = Peak(samples);
        EXPECT_GT(peak, 0.5 * 32767);
        // A linear release of 0.1 s leaves at most 1% of the level in its last millisecond.
        EXPECT_LT(Peak(Window(samples, 0.399, 0.001)), 0.01 * peak) << "the last millisecond is all but silent";
        // The last sample lies 1/44100 s before the end, where the release has fallen to 1/4410 of
        // the sustain level, well under the limit.
        EXPECT_LT(std::abs(samples.back()), 0.001 * peak);
    }
}

TEST(SoundEnvelope, RisesDecaysHoldsAndReleasesToSilence) {
    SoundEnvelope envelope{.attack = 0.1f, .decay = 0.1f, .sustain = 0.5f, .release = 0.2f, .duration = 1};
    // The release is counted back from the end, so the sustain holds from 0.2 to 0.8 s. At 0.9 s
    // half the release is left, and 0.5 * 0.5 gives 0.25. Times before the start or after the end
    // are silent.
    const std::pair<float, float> levels[] = {
        {-0.1f, 0}, {0, 0}, {0.05f, 0.5f}, {0.1f, 1}, {0.15f, 0.75f}, {0.5f, 0.5f}, {0.9f, 0.25f}, {1, 0}, {2, 0},
    };
    for (auto [seconds, level] : levels) EXPECT_NEAR(envelope.LevelAt(seconds), level, 1e-5) << "at " << seconds << " s";
}

TEST(SoundEnvelope, FadesOutEvenWhenTheReleaseOutlastsTheRest) {
    SoundEnvelope envelope{.attack = 0.1f, .decay = 0, .sustain = 1, .release = 2, .duration = 1};
    // The fade is a two-second line that reaches zero at 1 s. At 0.5 s the half second left is 0.5
    // / 2 = 0.25 of it, and at 0.1 s it is 0.9 / 2 = 0.45, even though the attack has just reached
    // full level.
    EXPECT_NEAR(envelope.LevelAt(0.5f), 0.25f, 1e-5) << "full level, a quarter of the way down the two-second fade";
    EXPECT_GT(envelope.LevelAt(0.1f), 0.4f);
    EXPECT_LT(envelope.LevelAt(0.999f), 0.001f);
}

TEST(SoundSynthesizer, SlidesThePitchFromTheStartFrequencyToTheEndFrequency) {
    auto crossingsAtStartAndEnd = [](float endFrequency) {
        SoundLayer layer = Tone(EWaveform::Sine, 200, endFrequency);
        // No release, so the window over the last tenth is not faded.
        layer.envelope = Flat(1, 0);
        std::vector<int16_t> samples = SoundSynthesizer::Render(Single(layer));
        return std::pair(ZeroCrossings(Window(samples, 0, 0.1)), ZeroCrossings(Window(samples, 0.9, 0.1)));
    };
    auto [steadyStart, steadyEnd] = crossingsAtStartAndEnd(0);
    EXPECT_NEAR(steadyStart, 40, 2) << "200 Hz crosses zero 40 times in 0.1 s";
    EXPECT_NEAR(steadyEnd, 40, 2);
    auto [risingStart, risingEnd] = crossingsAtStartAndEnd(800);
    // 43 crossings in 0.1 s are an average of 215 Hz, and the 150 expected at the end are 750 Hz.
    EXPECT_NEAR(risingStart, 43, 3) << "just above 200 Hz in the first tenth";
    EXPECT_NEAR(risingEnd, 150, 6) << "just below 800 Hz in the last tenth";
}

TEST(SoundSynthesizer, GivesTheSameSamplesEveryTimeAndLeavesTheGameRandomAlone) {
    SoundRecipe recipe;
    recipe.layers = {Noise(0.3f), Tone(EWaveform::Triangle, 330, 660)};
    Random::Seed(99);
    float expectedDraw = Random::Value();
    // Seeding again puts the generator back before the draw just recorded. If rendering the noise
    // took numbers from it, the draw at the end would differ.
    Random::Seed(99);
    std::vector<int16_t> first = SoundSynthesizer::Render(recipe);
    EXPECT_EQ(SoundSynthesizer::Render(recipe), first);
    EXPECT_EQ(Random::Value(), expectedDraw);
}
