#pragma once
#include "engine/assets/TemplateRef.h"
#include "engine/core/Component.h"
#include "game/combat/ProjectileParameters.h"

namespace Tarvolin::Gameplay::Projectiles {

/// A bomb thrown by speed and direction rather than aimed at a point (the Cannon's side shots): it flies under
/// physics and explodes as a BombProjectile does, without a sound, on its first contact after launch; every later
/// contact is ignored. Its entity needs a collider and a PhysicsBody.
class SimplePhysicalBombProjectile final : public Engine::Component {
public:
    void SetParameters(const ProjectileParameters& value) { parameters = value; }
    [[nodiscard]] const ProjectileParameters& Parameters() const { return parameters; }
    /// Its velocity becomes its up axis times `speed` (units per second).
    void SetForce(float speed);
    void SetExplosionRadius(float radius) { explosionRadius = radius; }

    /// "impactVFXTemplate", "explosionRadius" (world units).
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "SimplePhysicalBombProjectile"; }
    void OnFirstFrame() override;
    void OnContact(const Engine::Contact& contact) override;

private:
    Engine::TemplateRef impactVFXTemplate;
    float explosionRadius = 3;
    ProjectileParameters parameters;
    bool launched = false;
    bool spent = false;
};

}  // namespace Tarvolin::Gameplay::Projectiles
