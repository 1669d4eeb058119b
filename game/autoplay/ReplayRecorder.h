#pragma once
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "game/autoplay/MatchRecorder.h"
#include "game/autoplay/Replay.h"

namespace Tarvolin::Autoplay {

/// Records a run from its first frame for replays: after every frame it notes the frame's length, the touches and
/// typed text the frame read from Engine::Input, and the state hash; when a match ends it hands over the replay of
/// the run up to that frame. A run too long for a replay (Replay::MaxFrames or MaxEvents) stops recording, logged.
class ReplayRecorder {
public:
    /// `document`: the saved document's text before start-up read it; empty for a new player.
    ReplayRecorder(uint64_t seed, std::optional<std::string> document);

    /// Call after each frame with its length; returns the replay when a match ended in this frame.
    std::optional<Replay> AfterFrame(float frameSeconds);
    /// The same with the match state given rather than read.
    std::optional<Replay> AfterFrame(float frameSeconds, const MatchSnapshot& snapshot);

private:
    void RecordInput();

    Replay replay;
    MatchRecorder matches;
    int64_t frame = 0;
    Engine::Vector2 pointerAt;
    bool full = false;
};

}  // namespace Tarvolin::Autoplay
