#pragma once
// Module-internal: included by the tween module's .cpp files only. Game code uses Tween, Sequence and Tweens.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {

/// One timeline: a value tween or a chain of them, and the registry of the running ones.
/// A node's time runs from 0 to Total(): its delay, then `loops` cycles of `duration` seconds. Inside a cycle the
/// playhead runs 0 → duration, or duration → 0 on the odd cycles of a yoyo. Subclasses turn playhead moves
/// into values (Seek); the base handles delay, loops, callbacks and the end.
class TweenNode : public std::enable_shared_from_this<TweenNode> {
public:
    virtual ~TweenNode() = default;

    /// What the node dies with: the animated object, or the chain's owner.
    Ref<Object> target;
    /// The animated property of the target ("Position"); a node starting on the same target and property
    /// kills the running one. Empty: never displaces or is displaced.
    std::string property;
    std::string id;
    EEase ease = EEase::Linear;
    double delay = 0;
    double duration = 0;
    int loops = 1;
    ELoopType loopType = ELoopType::Restart;
    bool unscaled = false;
    std::function<void()> onStart;
    std::function<void()> onComplete;
    /// The chain this node is a step of (it owns this node), or null for a root driven by the registry.
    TweenNode* parent = nullptr;

    /// Seconds from 0 to the end of the last loop; infinite for endless loops.
    [[nodiscard]] double Total() const;
    [[nodiscard]] double Position() const { return position; }
    [[nodiscard]] bool IsStarted() const { return started; }
    [[nodiscard]] bool IsActive() const { return !killed && !completed && target; }
    [[nodiscard]] bool IsRunning() const { return started && IsActive(); }

    /// Moves this node's time to `time` (clamped to [0, Total()]), forwards or backwards, playing every cycle
    /// in between. Starts the node when it passes the delay and completes it at the end. A node whose target
    /// is gone is killed silently instead.
    void Goto(double time);
    /// See TweenHandle::Kill.
    void Kill(bool complete);
    /// Back to before its start for another pass of the chain it is in: start values restored, callbacks armed.
    /// The start value read on the first start is kept.
    void Rewind();
    /// Calls `visit` on this node and on every step under it.
    virtual void Visit(const std::function<void(TweenNode&)>& visit) { visit(*this); }

    /// Registry of root nodes: each runs from the next Advance until it ends or is killed.
    static void Register(const std::shared_ptr<TweenNode>& node);
    /// Advances every root by the frame's game or real seconds; nodes added meanwhile wait for the next call.
    static void AdvanceAll(double gameSeconds, double realSeconds);
    /// Every node, roots and steps, in the order they were made (steps after their chain).
    static void ForEach(const std::function<void(TweenNode&)>& visit);
    [[nodiscard]] static size_t ActiveRootCount();
    /// Forgets every node without calling anything.
    static void Clear();

protected:
    /// The first start: read the start value.
    virtual void Capture() {}
    /// Moves the playhead within one cycle, `from` → `to` (seconds in [0, duration]).
    virtual void Seek(double from, double to) { (void)from, (void)to; }
    /// Puts the values back as they were at the start of a cycle.
    virtual void ResetToStart() {}

private:
    struct Cursor {
        long long cycle;
        double playhead;
    };
    [[nodiscard]] Cursor Locate(double time) const;
    [[nodiscard]] bool PlaysBackward(long long cycle) const;
    [[nodiscard]] double CycleStart(long long cycle) const { return PlaysBackward(cycle) ? duration : 0; }
    [[nodiscard]] double CycleEnd(long long cycle) const { return PlaysBackward(cycle) ? 0 : duration; }
    void Begin();
    void Play(double from, double to);
    void Finish();
    void DisplaceOthers();

    double position = 0;
    bool started = false;
    bool captured = false;
    bool completed = false;
    bool killed = false;
};

}  // namespace Engine
