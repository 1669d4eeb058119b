#pragma once
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "game/combat/EUnitTeam.h"
#include "game/core/StaticSceneService.h"

namespace Tarvolin::Meta::Cards {
class CardConfig;
}
namespace Tarvolin::Gameplay::Units {
class Unit;
}

namespace Tarvolin::Flow {

/// One round of a match, from the gameplay scene's load to the round-end window: building choice (first round) or
/// respawn (later rounds), the card choices, the countdown, the fight and the life it takes. Its static fields are
/// the round system's memory across the match's scene loads; they are reset by ClearProgress. A team of Player
/// means the player's side, any other value the opponent's.
class RoundController : public StaticSceneService<RoundController> {
public:
    /// The memory of one unit a side gained this match (from a card or a doubler, never a respawn).
    struct SpawnedUnit {
        int UnitID = 0;
        /// -1 = not upgraded.
        int UpgradeLevel = -1;
        /// Where the unit was placed, in world coordinates.
        Engine::Vector3 Position;
    };
    /// How many unit-upgrade cards of one kind a side has taken this match.
    struct AppliedUpgrade {
        int UnitID = 0;
        int AppliedUpgradesCount = 0;
    };

    /// BuildingsBank identifiers of the buildings each side chose in the first round; 0 = none chosen yet.
    static int PlayerBuildingID;
    static int EnemyBuildingID;
    /// The side that lost the last finished round; empty before the first round ends.
    static std::optional<Gameplay::EUnitTeam> PreviousRoundLoser;

    /// The stepped routine of one round; started by LevelController::StartLevel on this controller.
    [[nodiscard]] Engine::Routine RoundFlow();
    /// Appends a record to the side's memory; called for every unit the spawner creates from a card or a doubler.
    void AddUnit(Gameplay::EUnitTeam team, int unitID, int upgradeLevel, Engine::Vector3 position);
    /// The side's memory, in the order gained. Valid until the memory changes.
    [[nodiscard]] static const std::vector<SpawnedUnit>& GetSpawnedUnits(Gameplay::EUnitTeam team);
    /// Stores the side's building and places it with its construction animation (Gameplay::Level::CreateBuilding).
    void SetBuildingID(Gameplay::EUnitTeam team, int buildingID);
    /// Raises EventBus::GameStarted, then activates every unit.
    void StartFight();

    /// The offer for a side: its deck's spawn cards and every doubler and upgrade card, filtered and shuffled,
    /// at most GeneralParameters::CardsToSelectCount of them (possibly none).
    [[nodiscard]] std::vector<const Meta::Cards::CardConfig*> GetCardsToSelect(Gameplay::EUnitTeam team) const;
    /// Applies a chosen card for a side (the player's through the card hand, the opponent's by its own choice).
    void SelectCard(const Meta::Cards::CardConfig& config, Gameplay::EUnitTeam team);
    /// Whether the side has taken an upgrade of the kind; `appliedUpgradesCount` = how many, or -1 when none.
    static bool HasUpgradeForUnit(Gameplay::EUnitTeam team, int unitID, int& appliedUpgradesCount);
    /// Adds one to the side's doubler count (the kind is not used).
    static void IncrementUnitsDoublerCount(Gameplay::EUnitTeam team, int unitID);

    /// Forgets the round system's memory of the match.
    static void ClearProgress();

    void OnFirstFrame() override;
    [[nodiscard]] const char* TypeName() const override { return "RoundController"; }
};

}  // namespace Tarvolin::Flow
