#pragma once
#include "engine/assets/TemplateRef.h"
#include "engine/core/Object.h"
#include "game/combat/UnitSkin.h"

namespace Engine {
class Entity;
}

namespace Tarvolin::Gameplay::Units {

/// A shooter's look: besides the UnitSkin's parts it holds the projectile shown in the unit's hands (shots start
/// there) and, when this look fires something else, the projectile it fires. RangedUnit takes both when the look
/// becomes active.
class RangedSkin final : public UnitSkin {
public:
    /// Null when the look keeps the unit's projectile.
    [[nodiscard]] const Engine::TemplateRef& ProjectileTemplate() const { return projectileTemplate; }
    /// Null when unset or destroyed.
    [[nodiscard]] Engine::Entity* ProjectileObject() const { return projectileObject.Get(); }

    /// "projectileTemplate" (optional), "projectileObject", then UnitSkin's.
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "RangedSkin"; }

private:
    Engine::TemplateRef projectileTemplate;
    Engine::Ref<Engine::Entity> projectileObject;
};

}  // namespace Tarvolin::Gameplay::Units
