#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/routines/RoutineHandle.h"
#include "game/combat/MeleeKind.h"
#include "game/core/Configs/SoundID.h"

namespace Tarvolin::Gameplay::Buildings {
class Building;
}

namespace Tarvolin::Gameplay::Units {

/// A close-combat kind that starts the fight by rocket: Activate waits 0.5 to 2 s, then throws it on a ballistic
/// arc onto one of the highest pieces of the opposing building, through its own side's walls; once landed it drops
/// the spent rocket, shows its weapon and fights as a MeleeUnit. With no opposing building it fights where it stands;
/// once the fight is over it never starts fighting.
class Paratrooper final : public MeleeKind<UpgradeMultipliers> {
public:
    /// Pieces whose top lies this close to the highest one (world units) count as the top.
    static constexpr float TopTolerance = 0.15f;
    /// Seconds the dropped rocket stays.
    static constexpr float SpentRocketSeconds = 3;

    /// A landing point on `building`: a uniform x across one of its pieces whose collider top lies within
    /// TopTolerance of the highest, at that top. A building with no piece gives the building's position.
    [[nodiscard]] static Engine::Vector2 ChooseLandingPoint(const Buildings::Building& building);
    /// The velocity that carries a body from `from` to `to` in `seconds` under `gravity` (units/s², positive).
    [[nodiscard]] static Engine::Vector2 BallisticVelocity(Engine::Vector2 from, Engine::Vector2 to, float seconds,
                                                           float gravity);

    /// Starts the rocket jump instead of fighting at once; a second call while it runs changes nothing.
    void Activate() override;

    /// "flySound", "startJumpTimeRange" (seconds, min and max, both above 0), "rocket", "weapon", then the kind's
    /// upgrade table and MeleeUnit's.
    void Reflect(Engine::Fields& fields) override;
    void OnCreated() override;
    void OnDestroyed() override;
    [[nodiscard]] const char* TypeName() const override { return "Paratrooper"; }

private:
    Engine::Routine RocketJump(Engine::Vector2 landing);
    /// Stops the rocket's flame and throws the spent pack up and backwards, free of the unit.
    void DropRocket();

    SoundID flySound;
    Engine::Vector2 startJumpTimeRange{0.5f, 2};
    Engine::Ref<Engine::Entity> rocket;
    Engine::Ref<Engine::Entity> weapon;

    bool fightOver = false;
    Engine::RoutineHandle rocketJump;
    Engine::Subscription skinChangeListener;
    Engine::Subscription gameFinishedListener;
};

}  // namespace Tarvolin::Gameplay::Units
