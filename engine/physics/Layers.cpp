/*
 * Holds one process-wide table of layer names and a matrix with one 32-bit row per layer. Lookups
 * check the index first, so a bad one gives an empty answer instead of reading past the arrays.
 * Writes to the matrix also raise a revision, which a reader can compare with the last one it saw.
 */
#include "engine/physics/Layers.h"

#include <array>
#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Engine {
namespace {
struct LayersState {
    std::array<std::string, Layers::Count> names;
    std::array<uint32_t, Layers::Count> collides;  // bit b of collides[a]: layers a and b touch
    uint64_t revision = 0;

    LayersState() {
        names[0] = "Default";
        names[1] = "Player";
        names[2] = "Enemy";
        names[3] = "UI";
        collides.fill(Layers::All);
    }
};
LayersState layersState;

bool InRange(int index) { return index >= 0 && index < Layers::Count; }
}  // namespace

int Layers::NameToIndex(std::string_view name) {
    // Unnamed layers store an empty string, so without this an empty name would match the first of
    // them, layer 4 in the start state.
    if (name.empty()) return -1;
    for (int i = 0; i < Count; ++i)
        if (layersState.names[size_t(i)] == name) return i;
    return -1;
}

std::string_view Layers::IndexToName(int index) { return InRange(index) ? std::string_view(layersState.names[size_t(index)]) : ""; }

void Layers::SetName(int index, std::string name) {
    if (!InRange(index)) {
        Log::Error("Layers", fmt::format("cannot name layer {} '{}': layers are 0 to {}", index, name, Count - 1));
        return;
    }
    layersState.names[size_t(index)] = std::move(name);
}

uint32_t Layers::Mask(int index) { return InRange(index) ? 1u << index : 0u; }

bool Layers::Collide(int a, int b) { return InRange(a) && InRange(b) && (layersState.collides[size_t(a)] & (1u << b)) != 0; }

void Layers::SetCollision(int a, int b, bool collide) {
    if (!InRange(a) || !InRange(b)) {
        Log::Error("Layers", fmt::format("cannot set the collision of layers {} and {}: layers are 0 to {}", a, b, Count - 1));
        return;
    }
    // Changes one bit and keeps the rest of the row. Both rows are written so the order of a and b
    // never matters: for layers 1 and 2 it is bit 2 of row 1 and bit 1 of row 2.
    auto set = [collide](uint32_t& row, int bit) { row = collide ? row | (1u << bit) : row & ~(1u << bit); };
    set(layersState.collides[size_t(a)], b);
    set(layersState.collides[size_t(b)], a);
    ++layersState.revision;
}

uint64_t Layers::Revision() { return layersState.revision; }

void Layers::Reset() {
    // The assignment below would set the count back to 0; carried over, 5 becomes 6.
    uint64_t revision = layersState.revision;
    layersState = LayersState{};
    layersState.revision = revision + 1;  // worlds that outlive a reset still refilter
}

}  // namespace Engine
