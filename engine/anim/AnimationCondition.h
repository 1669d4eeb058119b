#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/AnimationParameter.h"
#include "engine/assets/JsonValue.h"

namespace Engine {

class Fields;

/// One test on a parameter that a transition needs. Authored as {"parameter": "Attack"} (a trigger is set),
/// {"parameter": "Grounded", "equals": true} (a bool), {"parameter": "Speed", "greater": 0.1} or {..., "less": 0.1}
/// (a float, strictly), {"parameter": "Variant", "equals": 2} (an int).
class AnimationCondition {
public:
    /// Binds the authored parameter name to `parameters` (the graph's, in order); false with `error` set when the name
    /// is unknown or the test does not fit the parameter's type.
    [[nodiscard]] bool Resolve(const std::vector<AnimationParameter>& parameters, std::string& error);
    /// Whether the test passes on `values` (an animator's copy of the parameters Resolve saw).
    [[nodiscard]] bool Holds(const std::vector<AnimationParameter>& values) const;
    [[nodiscard]] bool TestsTrigger() const { return check == ECheck::TriggerSet; }
    [[nodiscard]] size_t ParameterIndex() const { return parameterIndex; }

    void Reflect(Fields& fields);

private:
    enum class ECheck { TriggerSet, BoolEquals, FloatGreater, FloatLess, IntEquals };

    // As authored; an absent test stays null.
    std::string parameter;
    JsonValue equals;
    JsonValue greater;
    JsonValue less;
    // Set by Resolve.
    size_t parameterIndex = 0;
    ECheck check = ECheck::TriggerSet;
    bool boolOperand = false;
    float floatOperand = 0;
    int32_t intOperand = 0;
};

}  // namespace Engine
