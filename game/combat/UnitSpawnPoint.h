#pragma once
#include "engine/core/Component.h"
#include "game/combat/EUnitType.h"

namespace Tarvolin::Gameplay::Buildings {

/// A fixed point of a building where units of one placement class stand when a card spawns them. Its world
/// position is the spawn position; it has no behaviour of its own.
class UnitSpawnPoint final : public Engine::Component {
public:
    /// The only kind of unit that may use this point.
    [[nodiscard]] Units::EUnitType UnitType() const { return unitType; }

    /// "unitType".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "UnitSpawnPoint"; }

private:
    Units::EUnitType unitType = Units::EUnitType::Melee;
};

}  // namespace Tarvolin::Gameplay::Buildings
