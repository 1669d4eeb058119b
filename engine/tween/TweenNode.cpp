#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace Engine {
namespace {
std::vector<std::shared_ptr<TweenNode>> roots;
}  // namespace

double TweenNode::Total() const {
    if (duration <= 0) return delay;
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return delay + duration * loops;
}

bool TweenNode::PlaysBackward(long long cycle) const { return loopType == ELoopType::Yoyo && cycle % 2 == 1; }

TweenNode::Cursor TweenNode::Locate(double time) const {
    double t = time - delay;
    if (duration <= 0 || t <= 0) return {0, 0};
    // A time on a cycle boundary belongs to the end of the cycle before it, so the last loop ends on its end value.
    auto cycle = static_cast<long long>(std::ceil(t / duration)) - 1;
    double local = std::clamp(t - double(cycle) * duration, 0.0, duration);
    return {cycle, PlaysBackward(cycle) ? duration - local : local};
}

void TweenNode::Goto(double time) {
    if (killed) return;
    if (!target) {
        killed = true;  // the target was destroyed: the tween dies with it, without callbacks
        return;
    }
    time = std::clamp(time, 0.0, Total());
    double previous = position;
    if (started && time == previous) return;
    position = time;
    if (!started) {
        if (time < delay) return;
        Begin();
        if (!IsActive()) return;  // its start callback killed or finished it
        previous = delay;
    }
    Play(previous, time);
    if (killed || completed || position < Total()) return;
    completed = true;
    if (onComplete) onComplete();
}

void TweenNode::Begin() {
    started = true;
    if (!captured) {
        captured = true;
        Capture();
    }
    DisplaceOthers();
    if (onStart) onStart();
}

void TweenNode::Play(double from, double to) {
    Cursor at = Locate(from), end = Locate(to);
    // Each cycle boundary crossed is played out in full, so chains see every step and callback of every loop.
    while (at.cycle < end.cycle) {
        Seek(at.playhead, CycleEnd(at.cycle));
        if (killed || completed) return;  // a callback of a step stopped the whole node
        ++at.cycle;
        if (!PlaysBackward(at.cycle)) ResetToStart();
        at.playhead = CycleStart(at.cycle);
    }
    while (at.cycle > end.cycle) {
        Seek(at.playhead, CycleStart(at.cycle));
        if (killed || completed) return;
        --at.cycle;
        at.playhead = CycleEnd(at.cycle);
    }
    Seek(at.playhead, end.playhead);
}

void TweenNode::Kill(bool complete) {
    if (!IsActive()) return;
    if (complete) Finish();
    Visit([](TweenNode& node) { node.killed = true; });  // a chain's steps end with it: their handles read inactive
}

void TweenNode::Finish() {
    if (loops >= 0 || duration <= 0) {
        Goto(Total());
        return;
    }
    // Endless: play on to the end of the current forward pass (of the next one while a yoyo is coming back).
    Cursor at = Locate(std::max(position, delay));
    long long lastCycle = at.cycle + (PlaysBackward(at.cycle) ? 1 : 0);
    Goto(delay + double(lastCycle + 1) * duration);
    if (!IsActive()) return;
    completed = true;
    if (onComplete) onComplete();
}

void TweenNode::Rewind() {
    if (killed) return;  // a displaced or stopped step stays where it was left, in every later pass too
    if (started && target) ResetToStart();
    position = 0;
    started = false;
    completed = false;
}

void TweenNode::DisplaceOthers() {
    if (property.empty()) return;
    const Object* object = target.Get();
    ForEach([&](TweenNode& other) {
        if (&other != this && other.IsRunning() && other.target.Get() == object && other.property == property)
            other.killed = true;
    });
}

void TweenNode::Register(const std::shared_ptr<TweenNode>& node) { roots.push_back(node); }

void TweenNode::AdvanceAll(double gameSeconds, double realSeconds) {
    // Index loop over the count at entry: callbacks may add tweens (they start next frame) or clear the registry.
    size_t count = roots.size();
    for (size_t i = 0; i < count && i < roots.size(); ++i) {
        std::shared_ptr<TweenNode> node = roots[i];  // keeps it alive through its own callbacks
        if (node->parent || !node->IsActive()) continue;
        node->Goto(node->position + (node->unscaled ? realSeconds : gameSeconds));
    }
    std::erase_if(roots, [](const std::shared_ptr<TweenNode>& n) { return n->parent || !n->IsActive(); });
}

void TweenNode::ForEach(const std::function<void(TweenNode&)>& visit) {
    for (size_t i = 0; i < roots.size(); ++i)
        if (!roots[i]->parent) roots[i]->Visit(visit);  // steps are visited through their chain
}

size_t TweenNode::ActiveRootCount() {
    return size_t(std::count_if(roots.begin(), roots.end(),
                                [](const std::shared_ptr<TweenNode>& n) { return !n->parent && n->IsActive(); }));
}

void TweenNode::Clear() { roots.clear(); }

}  // namespace Engine
