/*
 * Tests one parameter on behalf of a transition. Resolve runs while the graph is read: it turns
 * the authored name into an index and the authored JSON test into a check kind with a typed
 * operand, so that Holds needs neither a name lookup nor JSON. The index fits an animator's values
 * because they are a copy of the graph's parameters in the same order.
 */
#include "engine/anim/AnimationCondition.h"

#include <cmath>
#include <fmt/format.h>

#include "engine/assets/Fields.h"

namespace Engine {

bool AnimationCondition::Resolve(const std::vector<AnimationParameter>& parameters, std::string& error) {
    size_t index = 0;
    while (index < parameters.size() && parameters[index].name != parameter) ++index;
    if (index == parameters.size()) {
        error = fmt::format("no parameter '{}'", parameter);
        return false;
    }
    parameterIndex = index;
    const AnimationParameter& target = parameters[index];
    // An absent test is null, so this counts the authored ones. A trigger needs 0 and the other
    // types exactly 1; a float with both "greater" and "less" counts 2 and is refused.
    int tests = int(!equals.IsNull()) + int(!greater.IsNull()) + int(!less.IsNull());
    switch (target.type) {
        case EAnimationParameterType::Trigger:
            check = ECheck::TriggerSet;
            if (tests == 0) return true;
            error = fmt::format("trigger '{}' takes no 'equals', 'greater' or 'less'", parameter);
            return false;
        case EAnimationParameterType::Bool:
            check = ECheck::BoolEquals;
            if (tests == 1 && equals.IsBool()) {
                boolOperand = equals.AsBool();
                return true;
            }
            error = fmt::format("bool '{}' needs \"equals\": true or false", parameter);
            return false;
        case EAnimationParameterType::Float: {
            // A float with only "equals" also counts 1 test, but the operand is then the null
            // `less`, which IsNumber refuses.
            const JsonValue& operand = greater.IsNull() ? less : greater;
            check = greater.IsNull() ? ECheck::FloatLess : ECheck::FloatGreater;
            if (tests == 1 && operand.IsNumber()) {
                floatOperand = float(operand.AsNumber());
                return true;
            }
            error = fmt::format("float '{}' needs one of \"greater\" or \"less\" with a number", parameter);
            return false;
        }
        case EAnimationParameterType::Int:
            check = ECheck::IntEquals;
            // 2 passes, while 2.5 fails because trunc gives 2. The magnitude limit keeps the cast
            // below in range; converting a floating value that int32_t cannot hold is undefined.
            if (tests == 1 && equals.IsNumber() && std::trunc(equals.AsNumber()) == equals.AsNumber() &&
                std::fabs(equals.AsNumber()) <= 2147483647.0) {
                intOperand = int32_t(equals.AsNumber());
                return true;
            }
            error = fmt::format("int '{}' needs \"equals\" with a whole number", parameter);
            return false;
    }
    return false;
}

bool AnimationCondition::Holds(const std::vector<AnimationParameter>& values) const {
    // Needs an earlier successful Resolve; the index is not checked here.
    const AnimationParameter& value = values[parameterIndex];
    switch (check) {
        case ECheck::TriggerSet: return value.boolValue;
        case ECheck::BoolEquals: return value.boolValue == boolOperand;
        case ECheck::FloatGreater: return value.floatValue > floatOperand;
        case ECheck::FloatLess: return value.floatValue < floatOperand;
        case ECheck::IntEquals: return value.intValue == intOperand;
    }
    return false;
}

void AnimationCondition::Reflect(Fields& f) {
    f.Field("parameter", parameter);
    f.Field("equals", equals);
    f.Field("greater", greater);
    f.Field("less", less);
}

}  // namespace Engine
