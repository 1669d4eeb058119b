#pragma once
#include <deque>

#include "engine/core/Math.h"

namespace Tarvolin::Autoplay {

/// Plays one gesture through the scripted input backend, one pointer event a frame, as a finger would: a tap is a
/// press and, a frame later, a release; a drag presses, slides over several frames and releases. Call Step once a
/// frame before the frame runs; the event it queues happens at that frame's input stage. Screen points throughout.
class GesturePlayer {
public:
    /// Replaces any gesture in progress.
    void Tap(Engine::Vector2 at);
    /// Presses at `from`, moves to `via` in one frame (so a drag begins there when `via` is past the router's drag
    /// threshold), slides to `to` over `frames` frames and releases. `frames` below 1 counts as 1.
    void Drag(Engine::Vector2 from, Engine::Vector2 via, Engine::Vector2 to, int frames);
    /// Queues the gesture's next event; nothing when idle.
    void Step();
    [[nodiscard]] bool IsBusy() const { return !steps.empty(); }

private:
    enum class EStep { Press, MoveTo, Release };
    struct PointerStep {
        EStep kind;
        Engine::Vector2 at;
    };
    std::deque<PointerStep> steps;
};

}  // namespace Tarvolin::Autoplay
