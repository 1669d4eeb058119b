/*
 * Reports a routine as running only while its state exists and is unfinished.
 */
#include "engine/routines/RoutineHandle.h"

#include "engine/routines/RoutineState.h"

namespace Engine {

bool RoutineHandle::IsRunning() const {
    std::shared_ptr<RoutineState> routine = state.lock();
    return routine && !routine->finished;
}

}  // namespace Engine
