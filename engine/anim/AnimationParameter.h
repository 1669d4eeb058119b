#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

class Fields;

enum class EAnimationParameterType {
    Trigger,  ///< set by code, cleared when a transition takes it (or by ResetTrigger)
    Bool,
    Float,
    Int,
};
/// Authored names: "Trigger", "Bool", "Float", "Int".
[[nodiscard]] std::span<const std::string_view> EnumNames(EAnimationParameterType);

/// A named input of an animation graph and its value: the graph holds the defaults, each animator its own copy.
/// Authored as {"name": "Speed", "type": "Float", "default": 1}; a trigger has no default (it starts unset).
struct AnimationParameter {
    std::string name;
    EAnimationParameterType type = EAnimationParameterType::Trigger;
    /// A Bool's value, or whether a Trigger is set.
    bool boolValue = false;
    float floatValue = 0;
    int32_t intValue = 0;

    void Reflect(Fields& fields);
};

}  // namespace Engine
