#pragma once
#include <span>
#include <string_view>

namespace Engine {

/// How a PhysicsBody moves: Dynamic under forces and contacts, Kinematic only by its velocity (nothing pushes it),
/// Static not at all (code may still move its entity).
enum class EBodyType { Dynamic = 0, Kinematic = 1, Static = 2 };

/// Authored names, by value.
std::span<const std::string_view> EnumNames(EBodyType);

}  // namespace Engine
