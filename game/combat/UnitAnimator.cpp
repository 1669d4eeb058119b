/*
 * Passes the unit's actions on as animator parameters. Each call goes through Use, which turns an
 * absent animator into a warning, so callers need no check of their own.
 */
#include "game/combat/UnitAnimator.h"

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"

namespace Tarvolin::Gameplay::Units {

// Replaces the stored reference, with none if no animator is found. Unit calls it on its first
// frame, in Activate and after switching looks, always while the wanted look is still below the
// unit.
void UnitAnimator::Initialize() { animator = GetEntity().FindBelow<Engine::Animator>(); }

Engine::Animator* UnitAnimator::Use(std::string_view failure) const {
    Engine::Animator* found = animator.Get();
    if (!found) Engine::Log::Warning("UnitAnimator", fmt::format("{} has no animator: {}", GetEntity().Name(), failure));
    return found;
}

void UnitAnimator::PlayAttack() {
    if (Engine::Animator* found = Use("the attack animation cannot be played")) found->SetTrigger(Attack);
}

void UnitAnimator::PlayDeath() {
    if (Engine::Animator* found = Use("the death animation cannot be played")) found->SetTrigger(Death);
}

void UnitAnimator::ToggleMovement(bool isMoving) {
    if (Engine::Animator* found = Use("the move animation cannot be played")) found->SetBool(IsMoving, isMoving);
}

void UnitAnimator::ChangeSpeedModifier(float modifier) {
    if (Engine::Animator* found = Use("the speed modifier cannot be set")) found->SetFloat(SpeedModifier, modifier);
}

}  // namespace Tarvolin::Gameplay::Units
