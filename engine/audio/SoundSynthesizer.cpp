#include "engine/audio/SoundSynthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"

namespace Engine {
namespace {
constexpr double Rate = AudioClip::SampleRate;

/// xorshift64*: cheap, deterministic white noise in [-1, 1].
class NoiseSource {
public:
    explicit NoiseSource(uint64_t seed) : state(seed | 1) {}
    double Next() {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        return double((state * 0x2545F4914F6CDD1DULL) >> 11) / double(1ULL << 52) - 1.0;
    }

private:
    uint64_t state;
};

double Wave(EWaveform wave, double phase) {  // phase in [0, 1)
    switch (wave) {
        case EWaveform::Sine: return std::sin(2 * std::numbers::pi * phase);
        case EWaveform::Square: return phase < 0.5 ? 1.0 : -1.0;
        case EWaveform::Triangle: return 1.0 - 4.0 * std::abs(phase - 0.5);
        case EWaveform::Saw: return 2.0 * phase - 1.0;
    }
    return 0;
}

/// Adds one layer into `mix` (values in full-scale units, 1 = the loudest sample); with `wrap`, what falls past the
/// end is added from the start again.
void AddLayer(const SoundLayer& layer, size_t index, bool wrap, std::vector<double>& mix) {
    auto first = size_t(std::lround(layer.delay * Rate));
    auto count = size_t(std::lround(layer.envelope.duration * Rate));
    double duration = std::max(double(layer.envelope.duration), 1 / Rate);
    double startHz = layer.frequency;
    double endHz = layer.endFrequency > 0 ? layer.endFrequency : startHz;

    // Noise: a one-pole low-pass whose cut-off falls from 20 kHz (amount 0) to 100 Hz (amount 1) geometrically, as
    // pitch is heard; the gain restores the loudness the filter takes away (white noise through a one-pole filter
    // keeps alpha / (2 - alpha) of its power).
    double cutoffHz = 20000 * std::pow(0.005, double(layer.lowPass));
    double alpha = 1 - std::exp(-2 * std::numbers::pi * cutoffHz / Rate);
    double gain = std::sqrt((2 - alpha) / alpha);
    NoiseSource noise(0x9E3779B97F4A7C15ULL * (index + 1));
    double filtered = 0;

    double phase = 0;
    bool slides = endHz != startHz;
    if (mix.empty()) return;
    for (size_t i = 0; i < count && (wrap || first + i < mix.size()); ++i) {
        double t = double(i) / Rate;
        double value;
        if (layer.type == ESoundLayerType::Tone) {
            value = Wave(layer.wave, phase);
            // An even slide in pitch: the frequency moves by the same ratio every second.
            double hz = slides ? startHz * std::pow(endHz / startHz, std::min(t / duration, 1.0)) : startHz;
            phase += hz / Rate;
            phase -= std::floor(phase);
        } else {
            filtered += alpha * (noise.Next() - filtered);
            value = filtered * gain;
        }
        mix[(first + i) % mix.size()] += value * layer.volume * layer.envelope.LevelAt(float(t));
    }
}
}  // namespace

size_t SoundSynthesizer::SampleCount(const SoundRecipe& recipe) { return size_t(std::lround(recipe.Duration() * Rate)); }

std::vector<int16_t> SoundSynthesizer::Render(const SoundRecipe& recipe) {
    std::vector<double> mix(SampleCount(recipe), 0.0);
    std::vector<SoundLayer> layers = recipe.AllLayers();
    for (size_t i = 0; i < layers.size(); ++i) AddLayer(layers[i], i, recipe.Loops(), mix);
    std::vector<int16_t> samples(mix.size());
    for (size_t i = 0; i < mix.size(); ++i)
        samples[i] = int16_t(std::lround(std::clamp(mix[i] * recipe.volume, -1.0, 1.0) * 32767));
    return samples;
}

}  // namespace Engine
