/*
 * Holds a clip's samples behind a shared pointer to a constant vector, so a backend can keep them
 * without copying. They are there from construction, or made by the first call that asks for them.
 * The length in seconds is known at once in either case.
 */
#include "engine/audio/AudioClip.h"

#include <cassert>

namespace Engine {

// `samples` is declared before `seconds`, so it is already filled when the length is computed:
// 88200 stereo values / 2 / 44100 = 1 second.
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

AudioClip::AudioClip(std::string path, size_t frames, std::function<std::vector<int16_t>()> render)
    : path(std::move(path)), channels(1), render(std::move(render)), seconds(double(frames) / SampleRate) {
    assert(this->render && "AudioClip: a clip made on first use needs something that makes it");
}

std::span<const int16_t> AudioClip::Samples() const { return *SharedSamples(); }

const std::shared_ptr<const std::vector<int16_t>>& AudioClip::SharedSamples() const {
    if (!samples) {
        std::vector<int16_t> made = render ? render() : std::vector<int16_t>();
        // Exact equality works because the constructor did the same division on the promised frame
        // count.
        assert(double(made.size()) / SampleRate == seconds && "AudioClip: the sound made is not as long as promised");
        samples = std::make_shared<const std::vector<int16_t>>(std::move(made));
        render = nullptr;  // whatever the recipe held is not needed again
    }
    return samples;
}

}  // namespace Engine
