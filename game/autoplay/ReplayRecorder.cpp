/*
 * Builds up one Replay over the whole run, frame by frame, and hands out a copy whenever a match
 * ends. AfterFrame must be called once for every frame, from the first, because its own counter
 * numbers the frames.
 */
#include "game/autoplay/ReplayRecorder.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "game/autoplay/ReplayHash.h"

namespace Tarvolin::Autoplay {

using Engine::Input;

ReplayRecorder::ReplayRecorder(uint64_t seed, std::optional<std::string> document) {
    replay.build = TARVOLIN_VERSION;
    replay.seed = seed;
    replay.document = std::move(document);
}

std::optional<Replay> ReplayRecorder::AfterFrame(float frameSeconds) {
    return AfterFrame(frameSeconds, MatchSnapshot::Current());
}

void ReplayRecorder::RecordInput() {
    using EPointer = Replay::EPointer;
    Engine::Vector2 at = Input::PointerPosition();
    bool pressed = Input::PointerPressedThisFrame(), released = Input::PointerReleasedThisFrame();
    auto add = [&](EPointer kind) { replay.pointer.push_back({frame, kind, at.x, at.y}); };
    // Both edges in one frame leave their order open, and the held state settles it: still held
    // means release then press, not held means a tap, press then release.
    if (pressed && released && Input::PointerHeld()) {
        // Held at the end of the frame: the old touch was lifted before the new one came down.
        add(EPointer::Release);
        add(EPointer::Press);
    } else {
        // A press carries its position, so a move is noted only without one. It goes before a
        // release, which ReplayPlayer plays back without a position.
        if (pressed) add(EPointer::Press);
        else if (at.x != pointerAt.x || at.y != pointerAt.y) add(EPointer::MoveTo);
        if (released) add(EPointer::Release);
    }
    pointerAt = at;
    if (!Input::TextEntered().empty()) replay.text.push_back({frame, Input::TextEntered()});
}

std::optional<Replay> ReplayRecorder::AfterFrame(float frameSeconds, const MatchSnapshot& snapshot) {
    if (full) return std::nullopt;
    // Tested before anything is added, so the recording stays whole; `full` then keeps the warning
    // to one.
    if (frame >= Replay::MaxFrames || replay.pointer.size() + replay.text.size() + 2 > Replay::MaxEvents) {
        Engine::Log::Warning("Replay", "the run is too long for a replay: no replay is kept of its later matches");
        full = true;
        return std::nullopt;
    }
    replay.AddFrame(frameSeconds);
    RecordInput();
    std::optional<MatchResult> ended = matches.Observe(snapshot, Engine::Time::TimeSinceStart(), replay.seed);
    // With 30 frames between checkpoints they fall on frames 29, 59 and so on; a match's end adds
    // its own, since Replay::Parse requires one at the last frame.
    bool checkpoint = (frame + 1) % Replay::CheckpointFrames == 0;
    if (checkpoint || ended) replay.checkpoints.push_back({frame, ReplayHash::Of(frame, snapshot)});
    ++frame;
    if (!ended) return std::nullopt;
    // A copy, as recording goes on: the next match's replay again starts from frame 0.
    Replay finished = replay;
    finished.result = ended->Line();
    return finished;
}

}  // namespace Tarvolin::Autoplay
