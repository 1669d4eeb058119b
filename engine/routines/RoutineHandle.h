#pragma once
#include <memory>

namespace Engine {

class Component;
class Routine;
struct RoutineState;

/// Watches a started routine without owning it. Reads as finished once the routine ended, threw, was
/// stopped or lost its host, and when it never started; a default handle reads as finished.
class RoutineHandle {
public:
    RoutineHandle() = default;

    [[nodiscard]] bool IsRunning() const;

private:
    friend RoutineHandle StartRoutine(Component& host, Routine routine);
    friend void StopRoutine(const RoutineHandle& routine);
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state(std::move(state)) {}

    std::weak_ptr<RoutineState> state;
};

}  // namespace Engine
