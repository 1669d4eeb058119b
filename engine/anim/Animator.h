#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationGraph.h"
#include "engine/anim/AnimationPlayback.h"
#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine {

/// Plays an AnimationGraph on its entity's subtree. Each frame it takes the first transition whose conditions hold
/// (from the current state, or from any other state), plays the current state's clip on by the frame's game time
/// (real time with UnscaledTime) times Speed(), the state's speed and its speed parameter, writes the keyed values and
/// raises the events passed: through EventFired, then to every IAnimationEventReceiver on the entity.
/// It needs nothing above its own entity, so it plays on while detached from its parent.
///
/// A name that the graph does not have (a state for Play, a parameter, or one of another type) is logged as a
/// warning and the call does nothing (a getter returns false or 0). The graph is bound on first use: parameters take
/// its defaults and the entry state starts.
class Animator final : public Component {
public:
    /// The graph asset ("Animations/Knight"); authored as "graph".
    [[nodiscard]] const std::string& GraphPath() const { return graph.Path(); }
    /// A different path binds the new graph on next use: its defaults and its entry state, from the start.
    void SetGraph(std::string path) { graph.SetPath(std::move(path)); }

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int32_t value);
    [[nodiscard]] bool IsTriggerSet(std::string_view name) const;
    [[nodiscard]] bool GetBool(std::string_view name) const;
    [[nodiscard]] float GetFloat(std::string_view name) const;
    [[nodiscard]] int32_t GetInteger(std::string_view name) const;
    /// Whether the graph has a parameter or a state of this name (no warning either way).
    [[nodiscard]] bool HasParameter(std::string_view name) const;
    [[nodiscard]] bool HasState(std::string_view name) const;

    /// Starts the named state from its beginning, even when it is the current one; its keys are written and its
    /// events at 0 raised by the next frame.
    void Play(std::string_view stateName);
    /// Empty when there is no graph (or it has no state).
    [[nodiscard]] const std::string& CurrentStateName() const;
    /// Passes of the current state's clip played since it started (1.5: halfway through the second).
    [[nodiscard]] float NormalizedTime() const;

    /// Multiplies every state's playing speed; below 0 plays as 0. Authored as "speed", 0..100.
    [[nodiscard]] float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    /// Plays by real time, unaffected by the time scale (menus while the game is paused). Authored as "unscaledTime".
    [[nodiscard]] bool UnscaledTime() const { return unscaledTime; }
    void SetUnscaledTime(bool value) { unscaledTime = value; }

    /// Raised with each event's name as playing passes it, before the receivers on the entity are called.
    Event<const std::string&> EventFired;

    void OnCreated() override;
    void OnFrame() override;
    void Reflect(Fields& fields) override;
    const char* TypeName() const override { return "Animator"; }

private:
    /// The bound graph, binding it first when the path changed; null without a usable graph.
    [[nodiscard]] const AnimationGraph* Bound() const;
    void Enter(int state) const;
    /// The parameter of this name and type, or null after a warning.
    [[nodiscard]] AnimationParameter* Parameter(std::string_view name, EAnimationParameterType type) const;
    void TakeTransition();
    [[nodiscard]] float PlayingSpeed() const;
    void Raise(const std::string& event);
    [[nodiscard]] std::string Describe() const;

    AssetRef<AnimationGraph> graph;
    float speed = 1;
    bool unscaledTime = false;

    // Bound lazily, so a graph set by a template or by code is ready whichever call comes first.
    mutable std::string boundPath;
    mutable std::shared_ptr<const AnimationGraph> bound;
    mutable std::vector<AnimationParameter> parameters;  // this animator's values, in the graph's order
    mutable int currentState = -1;
    mutable AnimationPlayback playback;
    mutable uint64_t entries = 0;  // states entered so far: event raising stops when a listener changes state
};

}  // namespace Engine
