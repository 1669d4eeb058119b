#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "game/autoplay/MatchRecorder.h"
#include "game/autoplay/Replay.h"

namespace Tarvolin::Autoplay {

/// Plays a replay's touches and text back through the scripted input, frame by frame, and compares the run with
/// the recording at every checkpoint: the first one that differs is where the run diverged, and playing stops
/// there. The run must have been booted with the replay's seed on its document, with scripted input installed.
class ReplayPlayer {
public:
    /// `replay` must outlive the player.
    explicit ReplayPlayer(const Replay& replay);

    /// Every frame has been played, or the run diverged.
    [[nodiscard]] bool IsDone() const { return diverged || frame >= frameCount; }
    /// The length the next frame must run.
    [[nodiscard]] float NextFrameSeconds() const { return replay.FrameSeconds(frame); }
    /// Call before the next frame runs: queues its recorded events.
    void BeforeFrame();
    /// Call after it ran: checks its checkpoint, if it has one.
    void AfterFrame();
    /// The same with the match state given rather than read.
    void AfterFrame(const MatchSnapshot& snapshot);

    /// The run ended as recorded: same state at every checkpoint and the same match result.
    [[nodiscard]] bool Matched() const;
    /// The first frame whose state differed from the recording; empty while none has.
    [[nodiscard]] std::optional<int64_t> DivergedAt() const { return diverged; }
    /// One line for the player: that it matched (result and final hash) or where and how it did not.
    [[nodiscard]] std::string Verdict() const;

private:
    const Replay& replay;
    int64_t frameCount;
    int64_t frame = 0;
    size_t nextPointer = 0;
    size_t nextText = 0;
    size_t nextCheckpoint = 0;
    std::optional<int64_t> diverged;
    std::optional<int64_t> lastMatchedFrame;
    uint64_t finalHash = 0;
    MatchRecorder matches;
    std::string result;
};

}  // namespace Tarvolin::Autoplay
