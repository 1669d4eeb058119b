/*
 * Runs one frame as a fixed sequence of world passes, with registered hooks called between them
 * through RunStage. AddHook files a hook under its stage, and RemoveHook finds it again by id
 * alone.
 */
#include "engine/time/FrameLoop.h"

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {
struct HookEntry {
    int id;
    FrameLoop::Hook hook;
};
// Relies on EndOfFrame being the last stage: 6 + 1 gives 7 lists.
constexpr size_t StageCount = size_t(EFrameStage::EndOfFrame) + 1;
std::array<std::vector<HookEntry>, StageCount> hooks;
// Starts at 1, so a caller's unset id of 0 matches no hook. Reset leaves it running, so old ids
// are not reissued.
int nextHookId = 1;

void RunStage(EFrameStage stage) {
    auto& list = hooks[size_t(stage)];
    // Indexing and rereading the size keep the loop valid when a hook appends to this list.
    for (size_t i = 0; i < list.size(); ++i) {
        auto hook = list[i].hook;  // the hook may remove itself
        if (hook) hook();
    }
}
}  // namespace

int FrameLoop::AddHook(EFrameStage stage, Hook hook) {
    int id = nextHookId++;
    hooks[size_t(stage)].push_back({id, std::move(hook)});
    return id;
}

void FrameLoop::RemoveHook(int id) {
    for (auto& list : hooks) std::erase_if(list, [id](const HookEntry& e) { return e.id == id; });
}

void FrameLoop::Tick(float realSeconds) {
    Scenes::ProcessOperations();
    int steps = Time::BeginFrame(realSeconds);
    RunStage(EFrameStage::Input);
    // With 0 steps, the AfterPhysicsStep hooks do not run this frame.
    for (int i = 0; i < steps; ++i) {
        Time::BeginPhysicsStep();
        World::ForEachRunning(EFrameHook::PhysicsStep);
        RunStage(EFrameStage::AfterPhysicsStep);
    }
    Time::EndPhysicsSteps();
    World::RunPendingFirstFrames();
    World::ForEachRunning(EFrameHook::Frame);
    RunStage(EFrameStage::Routines);
    RunStage(EFrameStage::Tweens);
    World::ForEachRunning(EFrameHook::AfterFrame);
    RunStage(EFrameStage::Layout);
    RunStage(EFrameStage::Render);
    RunStage(EFrameStage::EndOfFrame);
    World::ProcessDestroys(Time::TimeSinceStart());
}

void FrameLoop::Reset() {
    for (auto& list : hooks) list.clear();
}

}  // namespace Engine
