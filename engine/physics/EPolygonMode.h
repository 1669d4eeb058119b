#pragma once
#include <span>
#include <string_view>

namespace Engine {

/// How a PolygonCollider's paths collide: Solid fills each path (convex pieces; queries find points inside), Outline
/// keeps only the closed outlines (Box2D chains: one-sided, smooth to slide along, hollow inside).
enum class EPolygonMode { Solid = 0, Outline = 1 };

/// Authored names, by value.
std::span<const std::string_view> EnumNames(EPolygonMode);

}  // namespace Engine
