#pragma once
#include <functional>

#include "engine/tween/TweenHandle.h"

namespace Engine {

class Object;

/// A chain of tweens on one timeline: steps one after another, steps together, steps at given times, pauses and
/// calls. The chain is a tween itself: delay, loops (each loop replays every step and call; a yoyo plays the
/// steps back, calling its calls only on the way forward), id, OnStart/OnComplete and Kill work on the whole.
/// Build it in the frame that creates it, from tweens made in that frame: a step is taken over by the chain
/// (its own unscaled flag no longer counts) and its handle stays valid. Each step reads its start value when
/// the chain reaches it, so a step continues from where the one before left the value.
class Sequence : public TweenHandle {
public:
    Sequence() = default;
    /// An empty chain that dies with `owner` (silently, like a tween with its target): its calls may use it.
    [[nodiscard]] static Sequence Create(Object& owner);

    /// Adds a step at the end of everything so far.
    Sequence& Append(const TweenHandle& step);
    /// Adds a step that starts together with the step (or call or pause) added last.
    Sequence& Join(const TweenHandle& step);
    /// Adds a step starting `atSeconds` after the chain's start (negative is 0).
    Sequence& Insert(float atSeconds, const TweenHandle& step);
    /// Adds a pause of `seconds` at the end.
    Sequence& AppendInterval(float seconds);
    /// Adds a call at the end; it runs when the chain reaches it on a forward pass.
    Sequence& AppendCallback(std::function<void()> call);

    /// Seconds of one pass over every step, without the chain's own delay and loops.
    [[nodiscard]] float Duration() const;

private:
    explicit Sequence(const std::shared_ptr<TweenNode>& node) : TweenHandle(node) {}
    void Place(double at, const TweenHandle& step);
};

}  // namespace Engine
