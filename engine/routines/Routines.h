#pragma once
// Starting and stopping stepped routines, and the scheduler that resumes them. See Routine for writing one.
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/Wait.h"

namespace Engine {

class Component;

/// Runs `routine` on `host` at once, like a call, until its first wait; from then on the scheduler resumes it
/// when its wait is over. A host that is disabled, inactive or being destroyed runs nothing: a warning names
/// its entity and the handle reads as finished. A routine never resumes after its host is disabled,
/// deactivated or destroyed: its routines stop right after the host's OnDeactivated and their frames are
/// released then (a routine that is running at that moment ends at its next wait). An exception the routine
/// does not catch is logged with the entity's name and ends that routine only.
RoutineHandle StartRoutine(Component& host, Routine routine);
/// Stops the routine and releases its frame; nothing when it already finished. A routine that stops itself
/// (or its host's routines) goes on until its next wait and ends there.
void StopRoutine(const RoutineHandle& routine);
/// Stops every routine started on `host` (nested ones go with their callers).
void StopAllRoutines(const Component& host);

/// The scheduler. Each frame it walks the routines in start order, at the routines stage (after OnFrame)
/// and at the end-of-frame stage, and resumes those whose wait of that stage is over. A routine is resumed
/// at most once per walk; one started during a walk is first checked by the next walk.
class Routines {
public:
    /// Hooks the scheduler into the frame loop (engine start-up).
    static void Install();
    /// Stops every routine and releases every frame (shutdown and test teardown, while hosts still exist).
    /// Never during a walk.
    static void Reset();
};

}  // namespace Engine
