/*
 * Reads and writes a parameter with the default that suits its type.
 */
#include "engine/anim/AnimationParameter.h"

#include "engine/assets/Fields.h"

namespace Engine {

std::span<const std::string_view> EnumNames(EAnimationParameterType) {
    // The order must match the enum, since Animator::Parameter indexes these names by type. Static
    // storage keeps the returned span valid.
    static constexpr std::string_view names[] = {"Trigger", "Bool", "Float", "Int"};
    return names;
}

void AnimationParameter::Reflect(Fields& f) {
    f.Field("name", name);
    f.Field("type", type);
    // Runs after "type" is read, because the type picks the member that "default" fills.
    switch (type) {
        case EAnimationParameterType::Trigger: break;
        case EAnimationParameterType::Bool: f.Field("default", boolValue); break;
        case EAnimationParameterType::Float: f.Field("default", floatValue); break;
        case EAnimationParameterType::Int: f.Field("default", intValue); break;
    }
}

}  // namespace Engine
