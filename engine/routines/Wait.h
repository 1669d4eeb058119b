#pragma once
#include <coroutine>
#include <functional>
#include <memory>

#include "engine/time/FrameLoop.h"

namespace Engine {

class AsyncOperation;

/// What a suspended routine waits for: the frame stage that checks it and the condition that ends it.
/// Every wait suspends, even one already met: the routine goes on at the next check of its stage, never
/// inside the same `co_await`, so a loop of waits always gives the frame back. A wait starts when it is
/// made: the time waits count from that moment, so make a new one for each `co_await`.
class Wait {
public:
    /// `stage` is EFrameStage::Routines (checked after OnFrame) or EFrameStage::EndOfFrame (after drawing).
    Wait(EFrameStage stage, std::function<bool()> isOver);

    [[nodiscard]] EFrameStage Stage() const { return stage; }
    /// Evaluates the condition; throws what the condition throws.
    [[nodiscard]] bool IsOver() const { return isOver(); }

    // The awaiter protocol that `co_await` uses inside a Routine.
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const {
        frame.promise().Suspend(*this, frame);
    }
    void await_resume() const noexcept {}

private:
    EFrameStage stage;
    std::function<bool()> isOver;
};

/// Until `gameSeconds` of game time have passed: scaled by the time scale, frozen while it is 0.
[[nodiscard]] Wait WaitSeconds(float gameSeconds);
/// Until `realSeconds` of real time have passed, whatever the time scale.
[[nodiscard]] Wait WaitRealSeconds(float realSeconds);
/// Until the routines stage of the next frame (a later frame than the one it is made in).
[[nodiscard]] Wait NextFrame();
/// Until the end-of-frame stage (after drawing, before deferred destroys): of this frame when made before that
/// stage runs, else of the next frame.
[[nodiscard]] Wait EndOfFrame();
/// Until `condition` returns true, checked once per frame at the routines stage. Must not be empty.
[[nodiscard]] Wait Until(std::function<bool()> condition);
/// While `condition` returns true, checked once per frame at the routines stage. Must not be empty.
[[nodiscard]] Wait While(std::function<bool()> condition);
/// Until the operation is done, whether it succeeded or not; the wait shares its ownership. Must not be null.
/// Inside a routine `co_await operation` is the same.
[[nodiscard]] Wait WaitFor(std::shared_ptr<AsyncOperation> operation);

}  // namespace Engine
