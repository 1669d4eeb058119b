#pragma once
#include <string>

#include "engine/core/Math.h"

namespace Engine {
class Entity;
class Fields;
class Transform;
}  // namespace Engine

namespace Tarvolin {

/// An authored choice of effect by name: the template "VFX/<vfxName>" played through the scene's VFXManager.
/// A blank name is the authored "none": every operation then does nothing, silently, and returns null. The
/// entities returned are owned by their scene; keep them as Refs.
class VFX {
public:
    VFX() = default;
    explicit VFX(std::string vfxName) : vfxName(std::move(vfxName)) {}

    [[nodiscard]] const std::string& Name() const { return vfxName; }
    /// False when the name is empty or only white space.
    [[nodiscard]] bool IsValid() const;

    /// VFXManager::Play at `position` (world units), unrotated.
    Engine::Entity* Play(Engine::Vector3 position) const;
    /// VFXManager::Play at `position`, turned by `rotation` degrees.
    Engine::Entity* Play(Engine::Vector3 position, float rotation) const;
    /// VFXManager::Create at the world position of `parent`.
    Engine::Entity* Create(const Engine::Transform& parent) const;

    void Reflect(Engine::Fields& fields);

private:
    std::string vfxName;
};

}  // namespace Tarvolin
