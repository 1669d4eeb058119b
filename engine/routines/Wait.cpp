#include "engine/routines/Wait.h"

#include <cassert>

#include "engine/core/Scenes.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {
// A microsecond of slack: game time sums float frame times, so a wait of n frame times may otherwise fall
// short by a rounding error and end one frame late.
constexpr double TimeSlack = 1e-6;
}  // namespace

Wait::Wait(EFrameStage stage, std::function<bool()> isOver) : stage(stage), isOver(std::move(isOver)) {
    assert((stage == EFrameStage::Routines || stage == EFrameStage::EndOfFrame) &&
           "Wait: only the routines and end-of-frame stages check waits");
    assert(this->isOver && "Wait: the condition is empty");
}

Wait WaitSeconds(float gameSeconds) {
    double end = Time::TimeSinceStart() + gameSeconds - TimeSlack;
    return {EFrameStage::Routines, [end] { return Time::TimeSinceStart() >= end; }};
}

Wait WaitRealSeconds(float realSeconds) {
    double end = Time::RealTimeSinceStart() + realSeconds - TimeSlack;
    return {EFrameStage::Routines, [end] { return Time::RealTimeSinceStart() >= end; }};
}

Wait NextFrame() {
    uint64_t frame = Time::FrameCount();
    return {EFrameStage::Routines, [frame] { return Time::FrameCount() > frame; }};
}

Wait EndOfFrame() {
    // The scheduler checks each routine once per walk, so one made during the end-of-frame walk waits a frame.
    return {EFrameStage::EndOfFrame, [] { return true; }};
}

Wait Until(std::function<bool()> condition) {
    assert(condition && "Until: the condition is empty");
    return {EFrameStage::Routines, std::move(condition)};
}

Wait While(std::function<bool()> condition) {
    assert(condition && "While: the condition is empty");
    return {EFrameStage::Routines, [condition = std::move(condition)] { return !condition(); }};
}

Wait WaitFor(std::shared_ptr<AsyncOperation> operation) {
    assert(operation && "WaitFor: the operation is null");
    return {EFrameStage::Routines, [operation = std::move(operation)] { return operation->IsDone(); }};
}

}  // namespace Engine
