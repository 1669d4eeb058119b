#pragma once
#include "engine/assets/TemplateRef.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/combat/MageProjectileParameters.h"

namespace Tarvolin::Gameplay {
class DamageableBase;
}

namespace Tarvolin::Gameplay::Projectiles {

/// A homing spell: it flies at `speed`, turning towards its target unit's centre every frame, and on its first
/// trigger contact after launch hurts and slows what it touched; every later contact is ignored. A spell whose
/// target is destroyed keeps its last direction. It goes after maxLifeTime seconds at the latest. Its collider is a
/// sensor; set the parameters before its first frame.
class MageProjectile final : public Engine::Component {
public:
    /// Seconds the impact effect stays.
    static constexpr float ImpactEffectSeconds = 2.5f;

    void SetParameters(const MageProjectileParameters& value) { parameters = value; }
    [[nodiscard]] const MageProjectileParameters& Parameters() const { return parameters; }
    /// The unit-length direction of flight (zero when launched onto its aim point).
    [[nodiscard]] Engine::Vector3 Direction() const { return direction; }

    /// "speed" (units per second), "rotationSpeed" (how fast it turns, per second), "impactVFXTemplate",
    /// "maxLifeTime" (seconds).
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "MageProjectile"; }
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnSensor(const Engine::Collider& other) override;

private:
    /// Hurts `hit` (null: nothing was hit) and, when it is a unit, slows it.
    void OnCollide(DamageableBase* hit);

    float speed = 10;
    float rotationSpeed = 10;
    Engine::TemplateRef impactVFXTemplate;
    float maxLifeTime = 4;
    MageProjectileParameters parameters;
    Engine::Vector3 startPosition;
    Engine::Vector3 direction;
    bool initialized = false;
    bool spent = false;
};

}  // namespace Tarvolin::Gameplay::Projectiles
