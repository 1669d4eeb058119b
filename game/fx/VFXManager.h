#pragma once
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {
class Entity;
class Template;
}  // namespace Engine

namespace Tarvolin {

/// Plays effects by name: the entity templates "VFX/<name>", loaded on first use and kept. Copies are placed under
/// this component's entity, so they go with the gameplay scene. Positions are world units, rotations degrees. The
/// entities returned are owned by the scene; keep them as Refs. A name with no template is logged as an error
/// and plays nothing.
class VFXManager final : public Engine::Component {
public:
    /// How long an effect started by Play lives, in game seconds.
    static constexpr float PlayLifetime = 10;

    /// The manager created last, or null when none exists (or it was destroyed).
    [[nodiscard]] static VFXManager* Instance();

    /// CreateVFX at `position` and `rotation`, destroyed after PlayLifetime.
    Engine::Entity* Play(std::string_view name, Engine::Vector3 position, float rotation);
    /// A copy reset to the world position of `parent`, which it does not follow; it lives until destroyed.
    Engine::Entity* Create(std::string_view name, const Engine::Transform& parent);
    /// A copy at `position` and `rotation`, raised by the template's own authored height (its root's y), so an
    /// effect authored above its origin (a burst over the head) keeps that height wherever it plays.
    Engine::Entity* CreateVFX(std::string_view name, Engine::Vector3 position, float rotation);
    /// A copy with the template's authored local transform.
    Engine::Entity* CreateVFX(std::string_view name);
    /// The template "VFX/<name>", or null after logging "vfx <name> not found".
    [[nodiscard]] static std::shared_ptr<const Engine::Template> GetTemplate(std::string_view name);

    void OnCreated() override;
    [[nodiscard]] const char* TypeName() const override { return "VFXManager"; }
};

}  // namespace Tarvolin
