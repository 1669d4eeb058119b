#pragma once
#include <string_view>
#include <vector>

#include "engine/anim/AnimationParameter.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/AnimationTransition.h"

namespace Engine {

class Fields;

/// Parameters, states and the transitions between them, as an asset under `Animations/` (see assets/README.md).
/// Read once and shared by every animator that uses it; each animator keeps its own parameter values and state.
/// Authored as {"parameters": [...], "states": [...], "transitions": [...], "entry": "Idle"}.
class AnimationGraph {
public:
    /// With their default values.
    [[nodiscard]] const std::vector<AnimationParameter>& Parameters() const { return parameters; }
    [[nodiscard]] const std::vector<AnimationState>& States() const { return states; }
    /// In authored order, which is the order they are tried in; only those whose names all resolved.
    [[nodiscard]] const std::vector<AnimationTransition>& Transitions() const { return transitions; }
    /// Index of the state an animator starts in; -1 only when the graph has no state.
    [[nodiscard]] int EntryState() const { return entryState; }

    /// Index of the first state with this name, or -1.
    [[nodiscard]] int FindState(std::string_view name) const;
    /// Index of the first parameter with this name, or -1.
    [[nodiscard]] int FindParameter(std::string_view name) const;

    /// Names are resolved once all is read: a transition or condition naming no state or parameter (or testing it in
    /// a way its type does not allow) is reported and left out; an unknown speed parameter or entry is reported and
    /// ignored (the entry falls back to the first state); a repeated name is reported (the first one counts).
    void Reflect(Fields& fields);

private:
    void Resolve(Fields& fields);

    std::vector<AnimationParameter> parameters;
    std::vector<AnimationState> states;
    std::vector<AnimationTransition> transitions;
    std::string entry;
    int entryState = -1;
};

}  // namespace Engine
