#pragma once
#include "engine/routines/RoutineHandle.h"
#include "game/combat/MeleeKind.h"
#include "game/core/Configs/SoundID.h"

namespace Tarvolin::Gameplay::Units {

/// The powder keg's upgrade level: the multipliers and the blast's radius (world units).
class KamikazeUpgrade : public UpgradeMultipliers {
public:
    [[nodiscard]] float SplashRadius() const { return splashRadius; }
    /// UpgradeMultipliers' fields, then "splashRadius" (world units).
    void Reflect(Engine::Fields& fields);

private:
    float splashRadius = 1;
};

/// A close-combat kind that blows itself up: its first attack stops it, it flashes red preExplosionTicksCount times
/// over preExplosionTicksDuration seconds, then every damageable of another side within splashRadius takes its
/// damage once, the camera shakes and the unit is gone without a death of its own. Its own side is never hurt.
/// Killed before the countdown ends — in its last frame included — it dies as any unit does and never explodes.
class Kamikaze final : public MeleeKind<KamikazeUpgrade> {
public:
    /// Seconds the blast effect stays.
    static constexpr float ExplosionEffectSeconds = 2.5f;

    [[nodiscard]] bool IsExploding() const { return isExploding; }
    [[nodiscard]] bool HasExploded() const { return hasExploded; }
    [[nodiscard]] float SplashRadius() const { return splashRadius; }

    /// "explosionSound", "preExplosionTicksCount" (1 or more), "preExplosionTicksDuration" (seconds),
    /// "splashRadius" (world units), "cameraShakeIntensity" (world units), "cameraShakeDuration" (seconds), then
    /// the kind's upgrade table and MeleeUnit's.
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "Kamikaze"; }

protected:
    void StartAttack() override;
    /// The blow is the blast: the attack animation's event does nothing.
    void PerformAttack() override {}
    void ApplyKindValues(const KamikazeUpgrade& upgrade) override;

private:
    Engine::Routine Countdown();
    /// The blast, at most once, and never from a unit that has died.
    void Explode();

    SoundID explosionSound;
    int preExplosionTicksCount = 3;
    float preExplosionTicksDuration = 2;
    float splashRadius = 1;
    float cameraShakeIntensity = 1;
    float cameraShakeDuration = 1;

    bool isExploding = false;
    bool hasExploded = false;
    Engine::RoutineHandle countdown;
};

}  // namespace Tarvolin::Gameplay::Units
