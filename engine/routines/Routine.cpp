/*
 * Turns what a coroutine awaits into either a wait recorded in the RoutineState or a direct jump
 * into a child's frame. A child inherits its caller's RoutineState through Attach, which must
 * therefore run before the first Suspend.
 */
#include "engine/routines/Routine.h"

#include <cassert>

#include "engine/routines/RoutineState.h"

namespace Engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (frame) frame.destroy();
        frame = std::exchange(other.frame, {});
    }
    return *this;
}

Routine::~Routine() {
    if (frame) frame.destroy();
}

Wait Routine::promise_type::await_transform(RoutineHandle other) const {
    return Until([other] { return !other.IsRunning(); });
}

Wait Routine::promise_type::await_transform(std::shared_ptr<AsyncOperation> operation) const {
    return WaitFor(std::move(operation));
}

Routine::NestedCall Routine::promise_type::await_transform(Routine&& child) const {
    assert(child.frame && "co_await: the routine was already started or moved from");
    return NestedCall(std::move(child));
}

void Routine::promise_type::Attach(RoutineState& state, std::coroutine_handle<> callingFrame) {
    owner = &state;
    caller = callingFrame;
}

void Routine::promise_type::Suspend(const Wait& wait, std::coroutine_handle<> frame) const {
    assert(owner && "a routine waited without being started");
    // Only the address is kept, so the scheduler reads the wait inside the suspended frame.
    owner->wait = &wait;
    owner->resumeAt = frame;
}

std::coroutine_handle<> Routine::NestedCall::await_suspend(Frame callingFrame) const noexcept {
    // With the same owner, a wait in the child overwrites resumeAt, and the scheduler then resumes
    // the innermost frame directly.
    child.frame.promise().Attach(*callingFrame.promise().owner, callingFrame);
    return child.frame;
}

void Routine::NestedCall::await_resume() const {
    // The child's frame is still suspended at its end here, so its promise can be read.
    if (std::exception_ptr thrown = child.frame.promise().Exception()) std::rethrow_exception(thrown);
}

}  // namespace Engine
