#pragma once
#include "engine/core/Object.h"
#include "game/combat/UnitSkin.h"

namespace Tarvolin::Gameplay::Units {

/// A paratrooper's look: besides the UnitSkin's parts it names the rocket pack it flies in on and the weapon it
/// shows once landed.
class ParatrooperSkin final : public UnitSkin {
public:
    /// Null when unset or destroyed.
    [[nodiscard]] Engine::Entity* Rocket() const { return rocket.Get(); }
    [[nodiscard]] Engine::Entity* Weapon() const { return weapon.Get(); }

    /// "rocket", "weapon", then UnitSkin's.
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "ParatrooperSkin"; }

private:
    Engine::Ref<Engine::Entity> rocket;
    Engine::Ref<Engine::Entity> weapon;
};

}  // namespace Tarvolin::Gameplay::Units
