#pragma once
#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/routines/RoutineHandle.h"
#include "engine/routines/Wait.h"

namespace Engine {

class AsyncOperation;
class Component;
struct RoutineState;

/// A stepped routine: the return type of a C++20 coroutine, `Routine Blink(Ref<SpriteVisual> s) { ...
/// co_await WaitSeconds(0.2f); ... }`. Calling such a function only makes the routine; StartRoutine runs it on
/// a host component, or `co_await Child(...)` inside another routine runs it inline on the same host, like a
/// call: the caller goes on as soon as the child ends, and an exception the child does not catch reaches it.
///
/// Inside a routine `co_await` takes a Wait, a RoutineHandle (until that routine ends), a
/// `std::shared_ptr<AsyncOperation>` (until it is done) or a Routine; anything else does not compile.
/// Parameters are copied into the routine's frame, which lives until the routine ends or is stopped: pass
/// values or Refs, never references to temporaries, and never write a routine as a lambda with captures (the
/// captures die with the lambda object, at the end of the statement that made the routine).
///
/// Owns its frame until started; destroying a Routine that was never started releases it without running it.
class [[nodiscard]] Routine {
public:
    class promise_type;
    class NestedCall;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

private:
    friend RoutineHandle StartRoutine(Component& host, Routine routine);
    explicit Routine(Frame frame) : frame(frame) {}
    /// Hands the frame over to whoever runs it from now on (the scheduler or a calling routine).
    [[nodiscard]] Frame Release() { return std::exchange(frame, {}); }

    Frame frame;
};

/// The coroutine machinery behind Routine; game code never uses it by name.
class Routine::promise_type {
public:
    Routine get_return_object() noexcept { return Routine(Frame::from_promise(*this)); }
    /// A routine does not run when called: StartRoutine or the calling routine resumes it.
    std::suspend_always initial_suspend() const noexcept { return {}; }
    auto final_suspend() const noexcept { return Ending{}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { exception = std::current_exception(); }

    Wait await_transform(Wait wait) const { return wait; }
    Wait await_transform(RoutineHandle other) const;
    Wait await_transform(std::shared_ptr<AsyncOperation> operation) const;
    NestedCall await_transform(Routine&& child) const;

    /// Binds this frame to the started routine it runs in; `caller` is the frame to go on with when this one
    /// ends (none for the routine StartRoutine started).
    void Attach(RoutineState& owner, std::coroutine_handle<> caller);
    /// Records that `frame` (this one) is suspended until `wait` is over; `wait` lives in the frame meanwhile.
    void Suspend(const Wait& wait, std::coroutine_handle<> frame) const;
    /// What the routine threw and did not catch; null when it ended normally.
    [[nodiscard]] std::exception_ptr Exception() const { return exception; }

private:
    friend class NestedCall;
    /// At the end of a nested routine the caller goes on at once; at the end of a started one, control goes
    /// back to the scheduler, which releases the frame.
    struct Ending {
        [[nodiscard]] bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame ending) const noexcept {
            std::coroutine_handle<> caller = ending.promise().caller;
            return caller ? caller : std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };

    RoutineState* owner = nullptr;  // the scheduler's record; outlives the frame
    std::coroutine_handle<> caller;
    std::exception_ptr exception;
};

/// `co_await Child(...)`: runs the child at once, in the caller's routine, and goes on when it ends.
class Routine::NestedCall {
public:
    explicit NestedCall(Routine child) : child(std::move(child)) {}
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Frame caller) const noexcept;
    /// Rethrows what the child threw.
    void await_resume() const;

private:
    Routine child;  // released with the caller's co_await expression
};

}  // namespace Engine
