#include "engine/routines/Routines.h"

#include <cassert>
#include <exception>
#include <fmt/format.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/routines/RoutineState.h"
#include "engine/time/FrameLoop.h"

namespace Engine {
namespace {
struct RoutinesState {
    std::vector<std::shared_ptr<RoutineState>> routines;  // in start order; finished ones removed after a walk
    bool walking = false;
    int routinesHook = 0;
    int endOfFrameHook = 0;
    Subscription deactivatedSubscription;  // from Install to the next Install
};
RoutinesState routinesState;

/// IsRunning() once the host is created; unlike that flag also true inside its OnCreated, so a
/// creation step can start routines.
bool CanRunOn(const Component& host) {
    return host.Enabled() && !host.IsDestroying() && host.GetEntity().IsActiveInTree();
}

void LogThrown(const RoutineState& routine, const std::exception_ptr& thrown) {
    std::string what;
    try {
        std::rethrow_exception(thrown);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
        what = "a non-standard exception";
    }
    Component* host = routine.host.Get();
    Log::Error("Routines", fmt::format("a routine on '{}' threw: {}",
                                       host ? host->GetEntity().Name() : "a destroyed entity", what));
}

void Release(RoutineState& routine) {
    routine.finished = true;
    routine.wait = nullptr;
    routine.resumeAt = {};
    // Destroying the frame runs its locals' destructors, which may start or stop routines.
    if (Routine::Frame frame = std::exchange(routine.root, {})) frame.destroy();
}

void Stop(RoutineState& routine) {
    if (routine.finished) return;
    routine.finished = true;
    if (!routine.executing) Release(routine);
}

/// The caller holds a shared_ptr to `routine`: a Reset from inside the routine cannot delete it meanwhile.
void Resume(RoutineState& routine) {
    routine.executing = true;
    routine.resumeAt.resume();
    routine.executing = false;
    bool ended = routine.root.done();
    if (ended)
        if (std::exception_ptr thrown = routine.root.promise().Exception()) LogThrown(routine, thrown);
    if (ended || routine.finished) Release(routine);
}

/// A condition that throws ends its routine like a throw inside the routine.
bool IsOver(RoutineState& routine) {
    try {
        return routine.wait->IsOver();
    } catch (...) {
        LogThrown(routine, std::current_exception());
        Stop(routine);
        return false;
    }
}

void Walk(EFrameStage stage) {
    routinesState.walking = true;
    // Routines started during the walk are appended past `count`.
    size_t count = routinesState.routines.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<RoutineState> routine = routinesState.routines[i];
        if (routine->finished) continue;
        if (Component* host = routine->host.Get(); !host || !CanRunOn(*host)) {
            Stop(*routine);
            continue;
        }
        if (routine->wait->Stage() == stage && IsOver(*routine)) Resume(*routine);
    }
    routinesState.walking = false;
    std::erase_if(routinesState.routines, [](const auto& routine) { return routine->finished; });
}
}  // namespace

RoutineHandle StartRoutine(Component& host, Routine routine) {
    assert(routine.frame && "StartRoutine: the routine was already started or moved from");
    if (!CanRunOn(host)) {
        Log::Warning("Routines", fmt::format("a routine was not started on '{}': its host component is disabled, "
                                             "inactive or being destroyed",
                                             host.GetEntity().Name()));
        return {};  // `routine` releases the frame that never ran
    }
    auto started = std::make_shared<RoutineState>();
    started->host = &host;
    started->root = routine.Release();
    started->resumeAt = started->root;
    started->root.promise().Attach(*started, {});
    routinesState.routines.push_back(started);
    Resume(*started);
    return RoutineHandle(started);
}

void StopRoutine(const RoutineHandle& routine) {
    if (std::shared_ptr<RoutineState> running = routine.state.lock()) Stop(*running);
}

void StopAllRoutines(const Component& host) {
    // Routines that destructors of released locals start are left running, as if started after this call.
    // Every component that goes runs this over every routine, so only a match pays for the copy that keeps its
    // routine alive while Stop runs destructors.
    size_t count = routinesState.routines.size();
    for (size_t i = 0; i < count; ++i) {
        if (routinesState.routines[i]->host != &host) continue;
        std::shared_ptr<RoutineState> routine = routinesState.routines[i];
        Stop(*routine);
    }
}

void Routines::Install() {
    FrameLoop::RemoveHook(routinesState.routinesHook);
    FrameLoop::RemoveHook(routinesState.endOfFrameHook);
    routinesState.routinesHook = FrameLoop::AddHook(EFrameStage::Routines, [] { Walk(EFrameStage::Routines); });
    routinesState.endOfFrameHook = FrameLoop::AddHook(EFrameStage::EndOfFrame, [] { Walk(EFrameStage::EndOfFrame); });
    routinesState.deactivatedSubscription = World::Deactivated().Add([](Component& host) { StopAllRoutines(host); });
}

void Routines::Reset() {
    assert(!routinesState.walking && "Routines::Reset during a walk: call it between frames");
    // Released locals may start routines; those are stopped too.
    while (!routinesState.routines.empty()) {
        auto routines = std::move(routinesState.routines);
        routinesState.routines.clear();
        for (auto& routine : routines) Stop(*routine);
    }
}

}  // namespace Engine
