/*
 * Runs a graph's state machine on an entity. Calls that need the graph go through Bound, which
 * fetches it on first use or after a path change, copies the parameter defaults and enters the
 * entry state. OnFrame then takes at most one transition, advances and applies the playback, and
 * raises the events passed. Setters change only this animator's parameter values, which
 * transitions test in OnFrame. The binding and playback members are mutable so that const getters
 * can bind too.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace Engine {

void Animator::SetTrigger(std::string_view name) {
    if (AnimationParameter* p = Parameter(name, EAnimationParameterType::Trigger)) p->boolValue = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (AnimationParameter* p = Parameter(name, EAnimationParameterType::Trigger)) p->boolValue = false;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (AnimationParameter* p = Parameter(name, EAnimationParameterType::Bool)) p->boolValue = value;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (AnimationParameter* p = Parameter(name, EAnimationParameterType::Float)) p->floatValue = value;
}

void Animator::SetInteger(std::string_view name, int32_t value) {
    if (AnimationParameter* p = Parameter(name, EAnimationParameterType::Int)) p->intValue = value;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const AnimationParameter* p = Parameter(name, EAnimationParameterType::Trigger);
    return p && p->boolValue;
}

bool Animator::GetBool(std::string_view name) const {
    const AnimationParameter* p = Parameter(name, EAnimationParameterType::Bool);
    return p && p->boolValue;
}

float Animator::GetFloat(std::string_view name) const {
    const AnimationParameter* p = Parameter(name, EAnimationParameterType::Float);
    return p ? p->floatValue : 0;
}

int32_t Animator::GetInteger(std::string_view name) const {
    const AnimationParameter* p = Parameter(name, EAnimationParameterType::Int);
    return p ? p->intValue : 0;
}

bool Animator::HasParameter(std::string_view name) const {
    const AnimationGraph* g = Bound();
    return g && g->FindParameter(name) >= 0;
}

bool Animator::HasState(std::string_view name) const {
    const AnimationGraph* g = Bound();
    return g && g->FindState(name) >= 0;
}

void Animator::Play(std::string_view stateName) {
    const AnimationGraph* g = Bound();
    int state = g ? g->FindState(stateName) : -1;
    if (state < 0) {
        Log::Warning("Animator", fmt::format("{}: no state '{}' to play", Describe(), stateName));
        return;
    }
    Enter(state);
}

const std::string& Animator::CurrentStateName() const {
    // Static, so the returned reference stays valid when there is no state to name.
    static const std::string none;
    const AnimationGraph* g = Bound();
    return g && currentState >= 0 ? g->States()[size_t(currentState)].name : none;
}

float Animator::NormalizedTime() const {
    (void)Bound();
    return float(playback.NormalizedTime());
}

void Animator::OnCreated() { (void)Bound(); }

void Animator::OnFrame() {
    // Past this line `bound` is set and currentState is a valid index, which TakeTransition and
    // PlayingSpeed use unchecked.
    if (!Bound() || currentState < 0) return;
    // Comes before advancing, so a state entered now plays this frame's time at its own speed and
    // shows its pose at once.
    TakeTransition();
    float frameSeconds = unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    std::vector<std::string> passed;
    playback.Advance(double(frameSeconds) * PlayingSpeed(), passed);
    playback.Apply();
    // Events are raised last because a listener may call Play and replace the playback. Counting
    // entries also notices a restart of the same state, which comparing currentState would miss.
    uint64_t entered = entries;
    for (const std::string& event : passed) {
        if (entries != entered) break;  // a listener started another state: the old clip's later events are void
        Raise(event);
    }
}

void Animator::Reflect(Fields& f) {
    f.Field("graph", graph);
    f.Field("speed", speed, {0, 100});
    f.Field("unscaledTime", unscaledTime);
}

const AnimationGraph* Animator::Bound() const {
    // Comparing paths, not testing `bound`, keeps a graph that failed to load from being requested
    // on each call. An empty path equals the initial boundPath, so nothing is bound.
    if (graph.Path() != boundPath) {
        boundPath = graph.Path();
        bound = graph.Get();  // a failed load is logged by Assets, once per path set
        parameters = bound ? bound->Parameters() : std::vector<AnimationParameter>{};
        currentState = -1;
        // Cleared so that the old clip does not live on when the new graph is missing or has no
        // state.
        playback = {};
        if (bound && bound->EntryState() >= 0) Enter(bound->EntryState());
    }
    return bound.get();
}

// Uses `bound` directly, since Bound itself calls this while binding. `state` must be a valid
// index in that graph.
void Animator::Enter(int state) const {
    currentState = state;
    ++entries;
    playback.Start(bound->States()[size_t(state)].clip, GetTransform(), Describe());
}

// Const, yet it returns a writable pointer into the mutable values, so setters and getters can
// share it. Use the pointer at once: binding another graph replaces the vector.
AnimationParameter* Animator::Parameter(std::string_view name, EAnimationParameterType type) const {
    const AnimationGraph* g = Bound();
    int index = g ? g->FindParameter(name) : -1;
    if (index < 0) {
        Log::Warning("Animator", fmt::format("{}: no parameter '{}'", Describe(), name));
        return nullptr;
    }
    AnimationParameter& parameter = parameters[size_t(index)];
    if (parameter.type != type) {
        Log::Warning("Animator", fmt::format("{}: parameter '{}' is of type {}, not {}", Describe(), name,
                                             EnumNames(parameter.type)[size_t(parameter.type)], EnumNames(type)[size_t(type)]));
        return nullptr;
    }
    return &parameter;
}

void Animator::TakeTransition() {
    for (const AnimationTransition& transition : bound->Transitions()) {
        // An any-state transition skips its own target, or it would restart that state each frame
        // while its conditions hold. A transition from a named state to itself does restart it.
        bool fromHere = transition.fromState == AnimationTransition::AnyState ? transition.toState != currentState
                                                                               : transition.fromState == currentState;
        // Uses the time played before this frame is added. At 0.75 passes an exitTime of 1 blocks,
        // while the default of -1 does not.
        if (!fromHere || playback.NormalizedTime() < transition.exitTime) continue;
        // An empty condition list holds, leaving the exit time as the only gate.
        bool holds = std::all_of(transition.conditions.begin(), transition.conditions.end(),
                                 [this](const AnimationCondition& c) { return c.Holds(parameters); });
        if (!holds) continue;
        // Triggers are cleared only once the whole transition is taken; one that fails on another
        // condition leaves them set for later transitions or frames.
        for (const AnimationCondition& condition : transition.conditions)
            if (condition.TestsTrigger()) parameters[condition.ParameterIndex()].boolValue = false;
        Enter(transition.toState);
        return;
    }
}

float Animator::PlayingSpeed() const {
    const AnimationState& state = bound->States()[size_t(currentState)];
    float multiplier = state.speedParameterIndex >= 0 ? parameters[size_t(state.speedParameterIndex)].floatValue : 1;
    // The argument order matters: std::max returns its first argument when the comparison is
    // false, as it is with NaN. Speeds 1 and 2 with a multiplier of -0.5 give -1, which plays as
    // 0, not backwards.
    return std::max(0.f, speed * state.speed * multiplier);  // NaN plays as 0 too
}

void Animator::Raise(const std::string& event) {
    EventFired.Raise(event);
    for (IAnimationEventReceiver* receiver : GetEntity().FindAll<IAnimationEventReceiver>())
        if (auto* component = dynamic_cast<Component*>(receiver); component && component->IsRunning())
            receiver->OnAnimationEvent(event);
}

std::string Animator::Describe() const {
    return fmt::format("Animator on '{}' ({})", GetEntity().Name(), graph.Path().empty() ? "no graph" : graph.Path());
}

}  // namespace Engine
