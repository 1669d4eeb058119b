#pragma once
// Module-internal: a started routine as the scheduler keeps it.
#include <coroutine>

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

namespace Engine {

/// Owned by the scheduler (shared with whoever is resuming it, so it outlives a Reset from inside a
/// routine); RoutineHandles watch it.
struct RoutineState {
    Ref<Component> host;
    /// The started routine's frame, owned; nested routines' frames hang from it. Empty once released.
    Routine::Frame root;
    /// The innermost frame of the call chain, suspended on `wait` (which lives in that frame meanwhile).
    std::coroutine_handle<> resumeAt;
    const Wait* wait = nullptr;
    /// Inside resume(): the frame cannot be destroyed now, so a stop takes effect when it next suspends.
    bool executing = false;
    bool finished = false;
};

}  // namespace Engine
