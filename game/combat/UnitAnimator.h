#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Animator;
}

namespace Tarvolin::Gameplay::Units {

/// The unit's bridge to the animator of its active skin: the parameters "Attack" and "Death" (triggers),
/// "IsMoving" (bool) and "SpeedModifier" (float). The animator is looked up only by Initialize (when the unit
/// starts fighting); before that, and when the skin has none, the calls do nothing but warn, naming the entity.
class UnitAnimator final : public Engine::Component {
public:
    static constexpr std::string_view Attack = "Attack";
    static constexpr std::string_view Death = "Death";
    static constexpr std::string_view IsMoving = "IsMoving";
    static constexpr std::string_view SpeedModifier = "SpeedModifier";

    /// Finds the animator among the unit's active children (the active skin's).
    void Initialize();
    void PlayAttack();
    void PlayDeath();
    void ToggleMovement(bool isMoving);
    void ChangeSpeedModifier(float modifier);

    [[nodiscard]] const char* TypeName() const override { return "UnitAnimator"; }

private:
    /// The animator, or null after a warning naming the entity and saying what cannot be done (`failure`).
    [[nodiscard]] Engine::Animator* Use(std::string_view failure) const;

    Engine::Ref<Engine::Animator> animator;
};

}  // namespace Tarvolin::Gameplay::Units
