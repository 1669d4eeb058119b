/*
 * Carries a unit from its starting place to the enemy roof and only then lets it fight. Activate
 * picks the landing point and starts the RocketJump routine, which waits, launches, sleeps for the
 * flight time, drops the rocket and activates the inherited fighting. The flight is timed, not
 * ended by a contact, so launch speed and sleep must use the same number of seconds. The fightOver
 * flag, set by the game-finished event, is checked before each step that would launch the unit or
 * start its fighting.
 */
#include "game/combat/Paratrooper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Routines.h"
#include "engine/routines/Wait.h"
#include "game/combat/Building.h"
#include "game/combat/BuildingPiece.h"
#include "game/combat/ParatrooperSkin.h"
#include "game/core/EventBus.h"
#include "game/match/Level.h"

namespace Tarvolin::Gameplay::Units {
namespace {

/// The flight time divides the distance: a range reaching 0 would throw the unit at infinite speed.
constexpr float MinFlightSeconds = 0.1f;
constexpr float MinLaunchDelay = 0.5f;
constexpr float MaxLaunchDelay = 2;
constexpr float RocketThrow = 5;
constexpr float RocketSpin = 5;

}  // namespace

void Paratrooper::Reflect(Engine::Fields& fields) {
    MeleeKind::Reflect(fields);
    fields.Field("flySound", flySound);
    fields.Field("startJumpTimeRange", startJumpTimeRange);
    fields.Field("rocket", rocket);
    fields.Field("weapon", weapon);
    if (!fields.IsReading()) return;
    // Each end is raised on its own: 0.02 to 2 becomes 0.1 to 2. NaN fails the comparison as well
    // and is replaced.
    for (float* seconds : {&startJumpTimeRange.x, &startJumpTimeRange.y}) {
        if (*seconds >= MinFlightSeconds) continue;
        fields.Warning(fmt::format("startJumpTimeRange holds a flight of {} s, too short to fly; using {} s",
                                   *seconds, MinFlightSeconds));
        *seconds = MinFlightSeconds;
    }
}

void Paratrooper::OnCreated() {
    MeleeKind::OnCreated();
    skinChangeListener = OnSkinChange.Add([this](UnitSkin& skin) {
        // A skin of another kind leaves the current rocket and weapon in place.
        if (auto* look = dynamic_cast<ParatrooperSkin*>(&skin)) {
            rocket = look->Rocket();
            weapon = look->Weapon();
        }
    });
    gameFinishedListener = EventBus::GameFinished.Add([this] { fightOver = true; });
}

void Paratrooper::OnDestroyed() {
    MeleeKind::OnDestroyed();
    // Both listeners capture this, so neither may stay subscribed once the unit is gone.
    skinChangeListener.Reset();
    gameFinishedListener.Reset();
}

Engine::Vector2 Paratrooper::ChooseLandingPoint(const Buildings::Building& building) {
    float highest = -std::numeric_limits<float>::infinity();
    for (const auto& piece : building.Pieces())
        if (const Engine::Collider* collider = piece ? piece->Col2D() : nullptr)
            highest = std::max(highest, collider->Bounds().max.y);
    // Needs a second pass, because the highest top is known only after the first: with tops at
    // 4.0, 3.9 and 3.5, everything from 3.85 up qualifies, so the first two do.
    std::vector<const Engine::Collider*> top;
    for (const auto& piece : building.Pieces())
        if (const Engine::Collider* collider = piece ? piece->Col2D() : nullptr;
            collider && collider->Bounds().max.y >= highest - TopTolerance)
            top.push_back(collider);
    // Also reached when there are pieces but none has a collider.
    if (top.empty()) {
        Engine::Vector3 position = building.GetTransform().Position();
        return {position.x, position.y};
    }
    Engine::BoundingBox bounds = top[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(top.size())))]->Bounds();
    return {Engine::Random::Range(bounds.min.x, bounds.max.x), bounds.max.y};
}

Engine::Vector2 Paratrooper::BallisticVelocity(Engine::Vector2 from, Engine::Vector2 to, float seconds, float gravity) {
    Engine::Vector2 delta = to - from;
    // Solves delta = v * t - g * t² / 2 for the upward speed. Going 6 across and 2 up in 2 s under
    // gravity 10 gives (3, 11): 11 * 2 rises 22 and gravity takes back 20.
    return {delta.x / seconds, (delta.y + gravity * 0.5f * seconds * seconds) / seconds};
}

void Paratrooper::Activate() {
    if (fightOver || rocketJump.IsRunning() || IsActive()) return;
    Level* level = Level::Instance();
    Buildings::Building* target =
        level ? level->GetBuilding(Team() == EUnitTeam::Player ? EUnitTeam::Enemy : EUnitTeam::Player) : nullptr;
    // Nothing to fly to: the unit fights from where it was placed rather than standing idle for the whole fight.
    if (!target) {
        MeleeKind::Activate();
        return;
    }
    // The landing point is fixed now, before the launch delay, so pieces lost during the wait do
    // not move it.
    rocketJump = Engine::StartRoutine(*this, RocketJump(ChooseLandingPoint(*target)));
}

Engine::Routine Paratrooper::RocketJump(Engine::Vector2 landing) {
    co_await Engine::WaitSeconds(Engine::Random::Range(MinLaunchDelay, MaxLaunchDelay));
    Engine::PhysicsBody* physics = Body();
    // Checked again because the fight may have ended, or the body gone, during the delay.
    if (fightOver || !physics) co_return;
    // Must come before the launch; the exclusion lasts until the routine's final step clears it.
    IgnoreLayers();
    float seconds = Engine::Random::Range(startJumpTimeRange.x, startJumpTimeRange.y);
    Engine::Vector3 position = GetTransform().Position();
    // The landing point is where the feet come down: aimed at the body's position (its middle), the unit would
    // come in below the roof's edge and stick to the piece's side.
    if (const Engine::Collider* own = Col2D()) landing.y += position.y - own->Bounds().min.y;
    // BallisticVelocity wants a positive gravity, hence the abs; without the body's own gravity
    // scale the arc would miss the landing point.
    physics->SetLinearVelocity(BallisticVelocity({position.x, position.y}, landing, seconds,
                                                 std::abs(Engine::Physics::Gravity.y) * physics->GravityScale()));
    if (Engine::Entity* pack = rocket.Get())
        for (Engine::ParticleEmitter* flame : pack->FindAllBelow<Engine::ParticleEmitter>(true)) {
            // Switched on before playing, so that a flame authored inactive shows too.
            flame->GetEntity().Activate(true);
            flame->Play(false);
        }
    (void)flySound.Play();
    co_await Engine::WaitSeconds(seconds);
    // The rocket goes and the weapon appears even when the fight ended in mid-air; only the
    // fighting is skipped.
    DropRocket();
    if (Engine::Entity* shown = weapon.Get()) shown->Activate(true);
    if (!fightOver) MeleeKind::Activate();
    // Paratroopers of one side often come down on the same roof through each other: touching again while they
    // still overlap would fling them apart, so their own side counts again once they stand clear.
    co_await Engine::While([this] {
        // Queries just the layers still excluded, so other overlaps do not prolong the wait; a
        // missing collider ends it.
        const Engine::Collider* own = Col2D();
        return own && !Engine::Physics::QueryOverlapping(*own, own->ExcludedLayers()).empty();
    });
    if (Engine::Collider* own = Col2D()) own->SetExcludedLayers(0);
}

void Paratrooper::DropRocket() {
    Engine::Entity* pack = rocket.Get();
    if (!pack) return;
    // Cleared at once, so a repeated call finds no pack to throw.
    rocket.Reset();
    for (Engine::ParticleEmitter* flame : pack->FindAllBelow<Engine::ParticleEmitter>(true)) flame->Stop(true);
    Level* level = Level::Instance();
    pack->GetTransform().SetParent(level ? &level->GetTransform() : nullptr);
    float facing = GetTransform().LossyScale().x;
    auto& thrown = pack->FindOrAdd<Engine::PhysicsBody>();
    // Facing right, the push is about (-3.5, 3.5) with spin -5; facing left, both the sideways
    // push and the spin change sign.
    thrown.ApplyImpulse(Engine::Vector2{facing > 0 ? -1.f : 1.f, 1}.Normalized() * RocketThrow);
    thrown.ApplyAngularImpulse(-RocketSpin * (facing > 0 ? 1.f : -1.f));
    Engine::Destroy(pack, SpentRocketSeconds);
}

}  // namespace Tarvolin::Gameplay::Units
