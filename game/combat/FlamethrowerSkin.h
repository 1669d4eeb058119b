#pragma once
#include "engine/core/Object.h"
#include "game/combat/UnitSkin.h"

namespace Engine {
class Transform;
}

namespace Tarvolin::Gameplay::Units {

/// A flamethrower's look: besides the UnitSkin's parts it names the pivot the nozzle turns about and the root of
/// its flame particles.
class FlamethrowerSkin final : public UnitSkin {
public:
    /// Null when unset or destroyed.
    [[nodiscard]] Engine::Transform* RotationPivot() const { return rotationPivot.Get(); }
    [[nodiscard]] Engine::Transform* ParticlesRoot() const { return particlesRoot.Get(); }

    /// "rotationPivot", "particlesRoot", then UnitSkin's.
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "FlamethrowerSkin"; }

private:
    Engine::Ref<Engine::Transform> rotationPivot;
    Engine::Ref<Engine::Transform> particlesRoot;
};

}  // namespace Tarvolin::Gameplay::Units
