#include "engine/audio/AudioClip.h"

#include <cassert>

namespace Engine {

AudioClip::AudioClip(std::string path, int channels, std::vector<int16_t> decoded)
    : path(std::move(path)),
      channels(channels),
      samples(std::make_shared<const std::vector<int16_t>>(std::move(decoded))),
      seconds(double(samples->size()) / channels / SampleRate) {
    assert((channels == 1 || channels == 2) && "AudioClip: clips are mono or stereo");
    assert(samples->size() % channels == 0 && "AudioClip: the samples must hold whole frames");
}

AudioClip::AudioClip(std::string path, double seconds)
    : path(std::move(path)), channels(1), samples(std::make_shared<const std::vector<int16_t>>()), seconds(seconds) {}

std::span<const int16_t> AudioClip::Samples() const { return *samples; }

}  // namespace Engine
