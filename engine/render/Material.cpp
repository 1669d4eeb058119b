/*
 * Keeps a visual's properties in one flat list searched by name and kind together. Setters go
 * through FindOrAdd, so setting a property again overwrites its entry, while getters go through
 * Find and never add one. Texture offsets and scales are ordinary vector properties under suffixed
 * names, which MainTextureCell reads back for drawing.
 */
#include "engine/render/Material.h"

#include <string>

namespace Engine {
namespace {
std::string Suffixed(std::string_view texture, std::string_view suffix) {
    std::string name(texture);
    name += suffix;
    return name;
}
}  // namespace

const Material::Property* Material::Find(std::string_view name, EKind kind) const {
    for (const Property& p : properties)
        if (p.kind == kind && p.name == name) return &p;
    return nullptr;
}

// The reference points into the vector and is good only until the next property is added, so the
// setters write through it at once. The same name under another kind is a separate entry.
Material::Property& Material::FindOrAdd(std::string_view name, EKind kind) {
    for (Property& p : properties)
        if (p.kind == kind && p.name == name) return p;
    return properties.emplace_back(Property{std::string(name), kind});
}

void Material::SetFloat(std::string_view name, float value) { FindOrAdd(name, EKind::Float).number = value; }

float Material::GetFloat(std::string_view name, float fallback) const {
    const Property* p = Find(name, EKind::Float);
    return p ? p->number : fallback;
}

void Material::SetColor(std::string_view name, Color value) { FindOrAdd(name, EKind::Color).color = value; }

Color Material::GetColor(std::string_view name, Color fallback) const {
    const Property* p = Find(name, EKind::Color);
    return p ? p->color : fallback;
}

void Material::SetVector(std::string_view name, Vector2 value) { FindOrAdd(name, EKind::Vector).vector = value; }

Vector2 Material::GetVector(std::string_view name, Vector2 fallback) const {
    const Property* p = Find(name, EKind::Vector);
    return p ? p->vector : fallback;
}

void Material::SetTextureOffset(std::string_view texture, Vector2 offset) {
    SetVector(Suffixed(texture, "_Offset"), offset);
}
Vector2 Material::GetTextureOffset(std::string_view texture) const {
    return GetVector(Suffixed(texture, "_Offset"), {0, 0});
}
void Material::SetTextureScale(std::string_view texture, Vector2 scale) {
    SetVector(Suffixed(texture, "_Scale"), scale);
}
Vector2 Material::GetTextureScale(std::string_view texture) const {
    return GetVector(Suffixed(texture, "_Scale"), {1, 1});
}

// Flips the vertical origin: offset (0.25, 0.5) with scale (0.25, 0.5) gives y = 1 - 0.5 - 0.5 =
// 0, the top row. The early return equals what the defaults would give, without two searches.
Rect Material::MainTextureCell() const {
    if (properties.empty()) return {0, 0, 1, 1};
    // Literal names: this runs for every drawn visual, so it builds no strings.
    Vector2 offset = GetVector("_MainTex_Offset", {0, 0});
    Vector2 scale = GetVector("_MainTex_Scale", {1, 1});
    // Authored offsets count rows from the bottom; backends count them from the top.
    return {offset.x, 1 - offset.y - scale.y, scale.x, scale.y};
}

}  // namespace Engine
