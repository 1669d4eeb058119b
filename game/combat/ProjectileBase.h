#pragma once
#include "engine/assets/TemplateRef.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/combat/ProjectileParameters.h"

namespace Engine {
class PhysicsBody;
class Routine;
}  // namespace Engine

namespace Tarvolin::Gameplay {
class DamageableBase;
}

namespace Tarvolin::Gameplay::Projectiles {

/// A ballistic projectile: before its first frame it is launched under physics so that it passes through
/// Parameters().TargetPoint after flightDuration seconds, and it is spent by its first contact after launch (the ground when it
/// meets nothing else): the impact effect, then OnCollide. Every later contact, in the same physics step or after,
/// is ignored. Its collider is switched off for MuzzleSeconds after launch so it cannot hit anything at the muzzle.
///
/// Set the parameters before the first frame (the shooter does, right after copying the template).
class ProjectileBase : public Engine::Component {
public:
    /// Seconds after launch during which the collider is off.
    static constexpr float MuzzleSeconds = 0.2f;
    /// Seconds the impact effect stays.
    static constexpr float ImpactEffectSeconds = 2.5f;
    /// The shortest flight allowed: a flight time is divided by, so none may be zero (seconds).
    static constexpr float MinFlightSeconds = 0.05f;

    void SetParameters(const ProjectileParameters& value) { parameters = value; }
    [[nodiscard]] const ProjectileParameters& Parameters() const { return parameters; }
    /// The launch velocity, known from the first frame on (units per second).
    [[nodiscard]] Engine::Vector2 InitialVelocity() const { return initialVelocity; }
    /// True once a contact has spent the projectile.
    [[nodiscard]] bool IsSpent() const { return spent; }

    /// The velocity that carries a body from `start` through `target` in `seconds` under the world's gravity times
    /// `gravityScale`. Seconds below MinFlightSeconds count as MinFlightSeconds.
    [[nodiscard]] static Engine::Vector2 CalculateVelocityToTarget(Engine::Vector3 start, Engine::Vector3 target,
                                                                   float seconds, float gravityScale = 1);

    /// "flightDuration" (seconds, at least MinFlightSeconds: less is raised with a warning), "spreadStrength"
    /// (world units of horizontal aim spread), "impactVFXTemplate".
    void Reflect(Engine::Fields& fields) override;
    void OnFirstFrame() override;
    void OnContact(const Engine::Contact& contact) final;

protected:
    /// What the first contact does to `hitTarget` (null when the contact was no damageable); the base destroys the
    /// projectile.
    virtual void OnCollide(DamageableBase* hitTarget);

    /// The projectile's body, added when the template has none.
    Engine::Ref<Engine::PhysicsBody> Rb2D;

private:
    Engine::Routine SafeAtMuzzle();

    float flightDuration = 1;
    float spreadStrength = 0.2f;
    Engine::TemplateRef impactVFXTemplate;
    ProjectileParameters parameters;
    Engine::Vector2 initialVelocity;
    bool launched = false;
    bool spent = false;
};

}  // namespace Tarvolin::Gameplay::Projectiles
