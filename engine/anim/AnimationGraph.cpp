/*
 * Holds what animators share and turns its authored names into indexes. Reflect reads the fields,
 * then Resolve checks the names, picks the entry state, binds speed parameters and keeps only
 * usable transitions. From then on states and parameters are referred to by position, so
 * reordering either list would break the stored indexes.
 */
#include "engine/anim/AnimationGraph.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"

namespace Engine {
namespace {

template <typename T>
int IndexOf(const std::vector<T>& items, std::string_view name) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name) return int(i);
    return -1;
}

template <typename T>
void ReportRepeatedNames(Fields& f, const std::vector<T>& items, std::string_view kind) {
    // A repeat is an item whose name is first found at another index: in A, B, A the item at 2
    // finds 0 and is reported.
    for (size_t i = 0; i < items.size(); ++i)
        if (IndexOf(items, items[i].name) != int(i))
            f.Error(fmt::format("{} '{}' is listed more than once; the first one counts", kind, items[i].name));
}

}  // namespace

int AnimationGraph::FindState(std::string_view name) const { return IndexOf(states, name); }

int AnimationGraph::FindParameter(std::string_view name) const { return IndexOf(parameters, name); }

void AnimationGraph::Reflect(Fields& f) {
    f.Field("parameters", parameters);
    f.Field("states", states);
    f.Field("transitions", transitions);
    f.Field("entry", entry);
    if (f.IsReading()) Resolve(f);
}

void AnimationGraph::Resolve(Fields& f) {
    ReportRepeatedNames(f, parameters, "parameter");
    ReportRepeatedNames(f, states, "state");
    if (states.empty()) {
        f.Error("the graph has no states; its animators show nothing");
        entryState = -1;
    } else {
        entryState = entry.empty() ? 0 : FindState(entry);
        if (entryState < 0) {
            f.Error(fmt::format("entry '{}' names no state; starting in '{}'", entry, states[0].name));
            entryState = 0;
        }
    }

    for (AnimationState& state : states) {
        if (state.speedParameter.empty()) continue;
        int index = FindParameter(state.speedParameter);
        if (index >= 0 && parameters[size_t(index)].type == EAnimationParameterType::Float) state.speedParameterIndex = index;
        else f.Error(fmt::format("state '{}': speedParameter '{}' is not a Float parameter; ignored", state.name, state.speedParameter));
    }

    std::vector<AnimationTransition> usable;
    for (size_t i = 0; i < transitions.size(); ++i) {
        AnimationTransition& transition = transitions[i];
        std::string problem;
        // AnyState and a failed FindState are both -1, so the next check tells them apart by the
        // text "any". A state named "any" can therefore not be a source on its own.
        transition.fromState = transition.from == "any" ? AnimationTransition::AnyState : FindState(transition.from);
        transition.toState = FindState(transition.to);
        if (transition.from != "any" && transition.fromState < 0) problem = fmt::format("no state '{}'", transition.from);
        else if (transition.toState < 0) problem = fmt::format("no state '{}'", transition.to);
        // A failing Resolve fills `problem`, so just the first problem is reported. After a bad
        // state name no condition is resolved.
        for (AnimationCondition& condition : transition.conditions)
            if (problem.empty() && !condition.Resolve(parameters, problem)) break;
        // Appending in order keeps the authored priority. A transition is moved from only when
        // usable, so the error branch can still print its names.
        if (problem.empty()) usable.push_back(std::move(transition));
        else f.Error(fmt::format("transitions[{}] ('{}' to '{}'): {}; left out", i, transition.from, transition.to, problem));
    }
    transitions = std::move(usable);
}

}  // namespace Engine
