#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvolin::Autoplay {

/// A recorded run up to the end of a match: everything it depended on (the build, the seed, the saved document it
/// started from, each frame's length and the touches and typed text by frame) and what it came to (the state hash
/// every CheckpointFrames frames and at its end, and the match's report line). Frames count from 0, the first frame
/// the game ran. A replay file is outside input: Parse checks every field and refuses anything else.
struct Replay {
    /// Raised when the file's layout changes; a file of another layout is refused, never guessed at.
    static constexpr int FormatVersion = 1;
    static constexpr int CheckpointFrames = 30;
    /// Bounds that keep a hostile file from making the game allocate or run without end.
    static constexpr size_t MaxFileBytes = 32u << 20;
    static constexpr size_t MaxDocumentBytes = 4u << 20;
    static constexpr int64_t MaxFrames = 10'000'000;
    static constexpr size_t MaxEvents = 2'000'000;
    /// Longest frame a run takes (the frame loop's stall cap).
    static constexpr float MaxFrameSeconds = 0.25f;

    enum class EPointer { Press = 0, MoveTo = 1, Release = 2 };
    struct PointerEvent {
        int64_t frame = 0;
        EPointer kind = EPointer::Press;
        /// Screen points.
        float x = 0;
        float y = 0;
        bool operator==(const PointerEvent&) const = default;
    };
    struct TextEvent {
        int64_t frame = 0;
        std::string text;
        bool operator==(const TextEvent&) const = default;
    };
    /// `frames` frames in a row of `seconds` each.
    struct FrameRun {
        int64_t frames = 0;
        float seconds = 0;
        bool operator==(const FrameRun&) const = default;
    };
    struct Checkpoint {
        int64_t frame = 0;
        uint64_t hash = 0;
        bool operator==(const Checkpoint&) const = default;
    };

    std::string build;
    uint64_t seed = 0;
    /// The saved document's text at start; empty for a run that started without one (a new player).
    std::optional<std::string> document;
    std::vector<FrameRun> frameRuns;
    /// In order of frame, and in order within a frame.
    std::vector<PointerEvent> pointer;
    std::vector<TextEvent> text;
    /// In order of frame; the last one is the state at the end.
    std::vector<Checkpoint> checkpoints;
    /// The match's report line (MatchResult::Line).
    std::string result;

    /// Frames the run lasted: the frame runs summed.
    [[nodiscard]] int64_t FrameCount() const;
    /// The length of frame `frame`; 0 past the last.
    [[nodiscard]] float FrameSeconds(int64_t frame) const;
    /// Appends one frame of `seconds`, extending the last run when it has the same length.
    void AddFrame(float seconds);

    /// The replay file's text (JSON).
    [[nodiscard]] std::string ToText() const;
    /// Reads a replay file's text; empty, with `error` saying plainly what is wrong, when it is not a replay of
    /// this format whose every field is in range and whose events and checkpoints fall in its frames in order.
    [[nodiscard]] static std::optional<Replay> Parse(std::string_view text, std::string& error);

    bool operator==(const Replay&) const = default;
};

}  // namespace Tarvolin::Autoplay
