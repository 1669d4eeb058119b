#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// The named physics layers and which pairs of them collide. An entity's layer (Entity::Layer) is an index here;
/// a collider takes its entity's layer. Every pair collides until SetCollision says otherwise. Changes reach existing
/// contacts at the next physics step or query.
class Layers {
public:
    static constexpr int Count = 32;
    /// A layer mask with every layer set (the default mask of queries).
    static constexpr uint32_t All = 0xFFFFFFFFu;
    static constexpr int Default = 0;

    /// The index of a named layer, or -1 when no layer has that name.
    [[nodiscard]] static int NameToIndex(std::string_view name);
    /// The layer's name; empty when it is unnamed or out of range.
    [[nodiscard]] static std::string_view IndexToName(int index);
    /// Names (or renames) a layer; an index out of range is logged and ignored.
    static void SetName(int index, std::string name);
    /// The mask holding only this layer; 0 for an index out of range (so `Mask(NameToIndex("Missing"))` is empty).
    [[nodiscard]] static uint32_t Mask(int index);

    /// Whether colliders on layers a and b may touch; false for an index out of range.
    [[nodiscard]] static bool Collide(int a, int b);
    /// Authors one pair of the collision matrix (symmetric); an index out of range is logged and ignored.
    static void SetCollision(int a, int b, bool collide);
    /// Bumped by every change of the matrix, so physics worlds know to refilter their contacts.
    [[nodiscard]] static uint64_t Revision();

    /// Back to the start state: "Default" (0), "Player" (1), "Enemy" (2), "UI" (3), all pairs colliding.
    static void Reset();
};

}  // namespace Engine
