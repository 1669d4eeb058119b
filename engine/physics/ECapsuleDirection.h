#pragma once
#include <span>
#include <string_view>

namespace Engine {

/// The axis a capsule is long along, before the entity's rotation.
enum class ECapsuleDirection { Vertical = 0, Horizontal = 1 };

/// Authored names, by value.
std::span<const std::string_view> EnumNames(ECapsuleDirection);

}  // namespace Engine
