#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/combat/EUnitTeam.h"
#include "game/core/Configs/UnitID.h"
#include "game/core/StaticSceneService.h"

namespace Engine {
class Entity;
class Routine;
}  // namespace Engine

namespace Tarvolin::Gameplay {
class Level;
}

namespace Tarvolin::Gameplay::Buildings {
class Building;
}

namespace Tarvolin::Gameplay::Units {
class Unit;
}

namespace Tarvolin::Debug {

/// The developer scene Skirmish: before its first frame it places unitsPerSide units of one kind (or of each kind
/// SetKinds names) for each side on the flat ground, the player's left of the centre facing right and the
/// opponent's mirrored, in ranks of `columns` spaced like a card's units; activateDelay seconds later every one of
/// them starts fighting. Units act in the order they were placed, so the side placed first (the player on an odd
/// seed, the opponent on an even one) strikes first between equals. With SetUnitsFromCards each kind instead places
/// what one of its spawn cards places in a match (the UnitSpawn card's unitsCount in CardsBank), so a table compares
/// card choices rather than equal numbers of units. With an arena (SetArena) the fight stands on
/// that arena's ground between both sides' `building`, the ranks shortened to fit between them. When a side has no
/// units left, or timeLimit seconds of fight have passed, it logs one info line "skirmish result:
/// winner=<Player|Enemy|none> seconds=<s> player=<n> enemy=<n>" (units left) so scripts can compare kinds; the
/// fight itself goes on.
class SkirmishSpawner final : public StaticSceneService<SkirmishSpawner> {
public:
    /// Takes effect before the first frame: arena `arena`'s ground and both buildings instead of the flat ground.
    void SetArena(int arena) { this->arena = arena; }
    /// Buildings the caller placed on the flat ground itself (a benchmark's own, heavier than any authored one):
    /// the ranks keep clear of them and the fight starts for them as it does for an arena's. Takes effect before
    /// the first frame; an arena's buildings take their place. Either may be null.
    void SetBuildings(Gameplay::Buildings::Building* player, Gameplay::Buildings::Building* enemy);
    /// Takes effect when the units are placed (before the first frame); later calls change nothing.
    void SetUnitsPerSide(int count) { unitsPerSide = count; }
    [[nodiscard]] int UnitsPerSide() const { return unitsPerSide; }
    /// Each kind places its spawn card's unitsCount instead of unitsPerSide. Takes effect when the units are placed;
    /// a kind without a UnitSpawn card then places nothing for either side and the fight does not start (logged).
    void SetUnitsFromCards(bool fromCards) { unitsFromCards = fromCards; }
    /// The kinds `team` places instead of the authored one, unitsPerSide of each, mixed along the ranks. Takes
    /// effect when the units are placed; an empty list keeps the authored kind.
    void SetKinds(Gameplay::EUnitTeam team, std::vector<Gameplay::Units::UnitID> kinds);
    /// The units placed so far that still exist.
    [[nodiscard]] std::vector<Gameplay::Units::Unit*> Units() const;
    /// The result line has been logged, or the sides could not be counted from the cards (Failed) and no fight
    /// will give one.
    [[nodiscard]] bool IsDecided() const { return decided; }
    /// A kind had no spawn card to count its units by (logged): nothing was placed and no result will come.
    [[nodiscard]] bool Failed() const { return failed; }

    /// "unit" (a UnitID), "unitsPerSide", "columns", "spacing" and "rankHeight" (world units), "frontX" (distance
    /// of the front rank from the centre), "groundY" (the ground's top), "activateDelay" (seconds), "timeLimit"
    /// (seconds of fight before the result is a draw), and for an arena "flatGround" (the entity it replaces),
    /// "level" (the entity with the Level the buildings stand on) and "building" (a BuildingsBank name).
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "SkirmishSpawner"; }
    void OnFirstFrame() override;

private:
    /// The Level the arena's buildings stand on; null, logged, when `level` has none.
    [[nodiscard]] Gameplay::Level* PlaceArena();
    /// The units a side places, in placement order: each kind's count (unitsPerSide, or its spawn card's), the
    /// kinds taking turns so they mix along the ranks. Nothing, logged, when a kind's card is missing.
    [[nodiscard]] std::optional<std::vector<Gameplay::Units::UnitID>> Lineup(
        const std::vector<Gameplay::Units::UnitID>& kinds) const;
    void PlaceSide(Gameplay::EUnitTeam team, const std::vector<Gameplay::Units::UnitID>& lineup,
                   const Gameplay::Buildings::Building* home);
    /// Where the i-th unit of a side starts, in ranks of `perRank`, `lift` above the ground's authored top.
    [[nodiscard]] Engine::Vector3 RankPosition(Gameplay::EUnitTeam team, int i, int perRank, float lift) const;
    /// How many units of a rank fit between the centre's frontX and the side's building (at least 1).
    [[nodiscard]] int ColumnsBefore(const Gameplay::Buildings::Building& home) const;
    [[nodiscard]] int UnitsLeft(Gameplay::EUnitTeam team) const;

    /// Sets the units going after activateDelay, then watches for the result.
    Engine::Routine Fight(bool buildingsStand);

    Gameplay::Units::UnitID unit;
    int unitsPerSide = 10;
    int columns = 10;
    float spacing = 0.5f;
    float rankHeight = 0.85f;
    float frontX = 0.75f;
    float groundY = -4;
    float activateDelay = 0.5f;
    float timeLimit = 120;
    Engine::Ref<Engine::Entity> flatGround;
    Engine::Ref<Engine::Entity> level;
    std::string building = "StoneKeep";
    std::optional<int> arena;
    Engine::Ref<Gameplay::Buildings::Building> playerBuilding;
    Engine::Ref<Gameplay::Buildings::Building> enemyBuilding;
    bool unitsFromCards = false;
    bool decided = false;
    bool failed = false;
    std::vector<Gameplay::Units::UnitID> playerKinds;
    std::vector<Gameplay::Units::UnitID> enemyKinds;
    std::vector<Engine::Ref<Gameplay::Units::Unit>> placed;
};

}  // namespace Tarvolin::Debug
