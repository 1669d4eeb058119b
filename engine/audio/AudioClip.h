#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

/// A sound to play: decoded from a WAV or OGG file, or synthesised from a recipe. Immutable once loaded and shared
/// by everything that plays it (the cache of Assets, the backends while they play it).
class AudioClip final {
public:
    /// Frames per second of every decoded or synthesised clip: the rate the device is opened at.
    static constexpr int SampleRate = 44100;

    /// A clip with its sound: interleaved 16-bit samples at SampleRate, `channels` (1 or 2) per frame.
    AudioClip(std::string path, int channels, std::vector<int16_t> samples);
    /// A clip whose sound was not decoded (a backend that plays nothing): only its length in seconds, 0 when unknown.
    AudioClip(std::string path, double seconds);
    /// A mono clip of `frames` samples that `render` makes the first time they are asked for: a synthesised sound
    /// costs nothing until something plays it, and nothing at all where nothing is heard. `render` must return
    /// exactly `frames` samples; it runs once, on the thread that first asks (the main thread, which plays clips).
    AudioClip(std::string path, size_t frames, std::function<std::vector<int16_t>()> render);

    /// Path relative to assets/ ("Sounds/Click.json").
    [[nodiscard]] const std::string& Path() const { return path; }
    /// Length in seconds (0 when not decoded and unknown).
    [[nodiscard]] double Duration() const { return seconds; }
    /// Samples per frame: 1 (mono) or 2 (left, right).
    [[nodiscard]] int Channels() const { return channels; }
    /// Interleaved samples at SampleRate; empty when the sound was not decoded.
    [[nodiscard]] std::span<const int16_t> Samples() const;
    /// The same samples as a share, for a backend that keeps playing them after the clip itself is gone.
    [[nodiscard]] const std::shared_ptr<const std::vector<int16_t>>& SharedSamples() const;

private:
    std::string path;
    int channels;
    mutable std::shared_ptr<const std::vector<int16_t>> samples;  // null until made; empty when not decoded
    mutable std::function<std::vector<int16_t>()> render;         // set until the samples are made
    double seconds;
};

}  // namespace Engine
