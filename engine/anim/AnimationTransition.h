#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimationCondition.h"

namespace Engine {

class Fields;

/// A way from one state (or from any) to another, taken when every condition holds and the exit time, if any, is
/// reached. Authored as {"from": "Idle" or "any", "to": "Attack", "conditions": [...], "exitTime": 1}.
struct AnimationTransition {
    static constexpr int AnyState = -1;

    /// A state's name, or "any": from every state but the target itself.
    std::string from;
    std::string to;
    std::vector<AnimationCondition> conditions;
    /// How far the current state must have played, in passes of its clip (1: one full pass; passes count on, so 2 on
    /// a looping clip waits for the second wrap); below 0: no wait.
    float exitTime = -1;

    // Set by the graph when it is read.
    int fromState = AnyState;
    int toState = 0;

    void Reflect(Fields& fields);
};

}  // namespace Engine
