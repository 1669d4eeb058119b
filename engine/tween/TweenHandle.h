#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/tween/Ease.h"

namespace Engine {

class TweenNode;

/// How a tween with several loops plays each one: from the start again, or back and forth
/// (two yoyo loops go to the end value and then back to the start value).
enum class ELoopType { Restart, Yoyo };

/// Non-owning handle to a running tween or chain; the tween system owns it. Every call on a handle whose tween
/// has finished, was killed or lost its target does nothing, so a handle may be kept and used freely.
/// Settings take effect when the tween starts: set them in the frame that creates it.
class TweenHandle {
public:
    TweenHandle() = default;

    /// Default: Linear. Chains ignore it (their steps carry their own eases).
    TweenHandle& SetEase(EEase ease);
    /// Seconds before the tween starts (and reads its start value); negative is 0.
    TweenHandle& SetDelay(float seconds);
    /// Plays `count` loops (-1: endlessly); a count below 1 other than -1 plays once, and a tween of zero
    /// duration always plays once.
    TweenHandle& SetLoops(int count, ELoopType type = ELoopType::Restart);
    /// True: runs on real time and goes on at time scale 0. Default: game time. A step of a chain runs on
    /// the chain's time.
    TweenHandle& SetUnscaled(bool unscaled);
    /// The id Tweens::KillById finds it by; empty (the default) is never found.
    TweenHandle& SetId(std::string id);
    /// Called once when the tween starts, after its delay (again on each loop of a chain it is a step of).
    TweenHandle& OnStart(std::function<void()> call);
    /// Called once when the last loop ends or when killed with `complete`; never when the target is gone.
    TweenHandle& OnComplete(std::function<void()> call);

    /// Stops the tween for good. `complete`: first jumps to where it would end (an endless tween: the end of a
    /// forward pass) and calls OnComplete; otherwise the values stay where they are and no callback runs.
    void Kill(bool complete = false);
    /// True while the tween can still run: not finished, not killed, and its target exists.
    [[nodiscard]] bool IsActive() const;

private:
    friend class Tween;
    friend class Sequence;
    explicit TweenHandle(const std::shared_ptr<TweenNode>& node) : node(node) {}
    std::weak_ptr<TweenNode> node;
};

}  // namespace Engine
