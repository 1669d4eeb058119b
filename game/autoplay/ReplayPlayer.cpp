/*
 * Feeds a recording into the scripted input and checks the run against it. Each frame goes through
 * BeforeFrame, the game's own frame and then AfterFrame, which alone moves the frame number on.
 * The cursors into the events and checkpoints only go forward, so those lists must be in order of
 * frame, as Replay::Parse ensures.
 */
#include "game/autoplay/ReplayPlayer.h"

#include <fmt/format.h>

#include "engine/input/scripted/ScriptedInput.h"
#include "engine/time/Time.h"
#include "game/autoplay/ReplayHash.h"

namespace Tarvolin::Autoplay {

ReplayPlayer::ReplayPlayer(const Replay& replay) : replay(replay), frameCount(replay.FrameCount()) {}

void ReplayPlayer::BeforeFrame() {
    using EPointer = Replay::EPointer;
    // Stops at the first event of a later frame and leaves the cursor there for that frame's call.
    for (; nextPointer < replay.pointer.size() && replay.pointer[nextPointer].frame == frame; ++nextPointer) {
        const Replay::PointerEvent& event = replay.pointer[nextPointer];
        switch (event.kind) {
            case EPointer::Press: Engine::ScriptedInput::Press(event.x, event.y); break;
            case EPointer::MoveTo: Engine::ScriptedInput::MoveTo(event.x, event.y); break;
            case EPointer::Release: Engine::ScriptedInput::Release(); break;
        }
    }
    for (; nextText < replay.text.size() && replay.text[nextText].frame == frame; ++nextText)
        Engine::ScriptedInput::TypeText(replay.text[nextText].text);
}

void ReplayPlayer::AfterFrame() { AfterFrame(MatchSnapshot::Current()); }

void ReplayPlayer::AfterFrame(const MatchSnapshot& snapshot) {
    // Once done, further calls change nothing, so the first divergence stays the one reported.
    if (IsDone()) return;
    // Observed on every frame, not only at checkpoints. A run may hold several matches; each end
    // overwrites the line, leaving the latest for comparison with the recorded one.
    if (std::optional<MatchResult> ended = matches.Observe(snapshot, Engine::Time::TimeSinceStart(), replay.seed))
        result = ended->Line();
    if (nextCheckpoint < replay.checkpoints.size() && replay.checkpoints[nextCheckpoint].frame == frame) {
        uint64_t hash = ReplayHash::Of(frame, snapshot);
        if (hash != replay.checkpoints[nextCheckpoint].hash) {
            diverged = frame;
        } else {
            lastMatchedFrame = frame;
            finalHash = hash;
        }
        ++nextCheckpoint;
    }
    ++frame;
}

bool ReplayPlayer::Matched() const {
    // Reaching the last frame is not enough: its checkpoint must have been compared and found
    // equal too.
    return !diverged && frame >= frameCount && lastMatchedFrame == frameCount - 1 && result == replay.result;
}

std::string ReplayPlayer::Verdict() const {
    // Tested first, because a run that diverged at its last frame has also reached `frameCount`.
    if (diverged)
        return fmt::format("the replay diverged at frame {} of {}: the game's state there is not the recorded one "
                           "({})",
                           *diverged, frameCount,
                           lastMatchedFrame ? fmt::format("it was the same at frame {}", *lastMatchedFrame)
                                            : std::string("no earlier checkpoint matched"));
    if (frame < frameCount) return fmt::format("the replay stopped at frame {} of {}", frame, frameCount);
    if (result != replay.result)
        return fmt::format("the replay ran all {} frames with the same state, but its match ended as '{}', not as "
                           "recorded ('{}')",
                           frameCount, result.empty() ? "not ended" : result, replay.result);
    return fmt::format("the replay ended as recorded after {} frames: {} (state hash {:016x})", frameCount, result,
                       finalHash);
}

}  // namespace Tarvolin::Autoplay
