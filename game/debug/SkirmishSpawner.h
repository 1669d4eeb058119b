#pragma once
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/combat/EUnitTeam.h"
#include "game/core/Configs/UnitID.h"
#include "game/core/StaticSceneService.h"

namespace Engine {
class Routine;
}

namespace Tarvolin::Gameplay::Units {
class Unit;
}

namespace Tarvolin::Debug {

/// The developer scene Skirmish: before its first frame it places unitsPerSide units of one kind (or of each kind
/// SetKinds names) for each side on
/// the ground, the player's left of the centre facing right and the opponent's mirrored, in ranks of `columns`
/// spaced like a card's units; activateDelay seconds later every one of them starts fighting.
class SkirmishSpawner final : public StaticSceneService<SkirmishSpawner> {
public:
    /// Takes effect when the units are placed (before the first frame); later calls change nothing.
    void SetUnitsPerSide(int count) { unitsPerSide = count; }
    [[nodiscard]] int UnitsPerSide() const { return unitsPerSide; }
    /// The kinds `team` places instead of the authored one, unitsPerSide of each, mixed along the ranks. Takes
    /// effect when the units are placed; an empty list keeps the authored kind.
    void SetKinds(Gameplay::EUnitTeam team, std::vector<Gameplay::Units::UnitID> kinds);
    /// The units placed so far that still exist.
    [[nodiscard]] std::vector<Gameplay::Units::Unit*> Units() const;

    /// "unit" (a UnitID), "unitsPerSide", "columns", "spacing" and "rankHeight" (world units), "frontX" (distance
    /// of the front rank from the centre), "groundY" (the ground's top), "activateDelay" (seconds).
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "SkirmishSpawner"; }
    void OnFirstFrame() override;

private:
    void PlaceSide(Gameplay::EUnitTeam team, const std::vector<Gameplay::Units::UnitID>& kinds);

    Engine::Routine ActivateLater();

    Gameplay::Units::UnitID unit;
    int unitsPerSide = 10;
    int columns = 10;
    float spacing = 0.5f;
    float rankHeight = 0.85f;
    float frontX = 0.75f;
    float groundY = -4;
    float activateDelay = 0.5f;
    std::vector<Gameplay::Units::UnitID> playerKinds;
    std::vector<Gameplay::Units::UnitID> enemyKinds;
    std::vector<Engine::Ref<Gameplay::Units::Unit>> placed;
};

}  // namespace Tarvolin::Debug
