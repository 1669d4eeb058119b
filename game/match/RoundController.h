#pragma once
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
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
///
/// A window the flow waits for that cannot be shown (no template, no UIController) is logged and the flow goes on
/// as if it had closed at once.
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

    /// Spacing of a spawn card's units along x, in world units, centred on the spawn point.
    static constexpr float SpawnSpacing = 0.5f;

    /// BuildingsBank identifiers of the buildings each side chose in the first round; 0 = none chosen yet.
    static int PlayerBuildingID;
    static int EnemyBuildingID;
    /// The side that lost the last finished round; empty before the first round ends.
    static std::optional<Gameplay::EUnitTeam> PreviousRoundLoser;
    /// Unit-upgrade cards taken per side and kind; a side's list is created with its first upgrade.
    static std::map<Gameplay::EUnitTeam, std::vector<AppliedUpgrade>> AppliedUpgrades;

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
    /// Waits GeneralParameters::RoundDurationToScaleTime game seconds, then speeds the fight up to
    /// RoundIncreasedTimeScale. Stopped (and the scale set back to 1) when the fight ends.
    [[nodiscard]] Engine::Routine RoundDurationCountdown();

    /// Every choice of one round: the previous round's loser's comeback choice first, then SelectionsCount
    /// times the player's choice followed by the opponent's.
    [[nodiscard]] Engine::Routine CardsSelection();
    /// One choice of the player through the card window; an empty offer shows no window and takes nothing. While
    /// the first-match tutorial is active a regular choice offers its scripted cards (TutorialParameters) instead.
    [[nodiscard]] Engine::Routine PlayerCardSelection(bool comebackBonus);
    /// One choice of the opponent: a uniform pick from its offer, after a second; an empty offer takes nothing.
    /// While the first-match tutorial is active it takes the scripted card of the regular choice instead.
    [[nodiscard]] Engine::Routine EnemyCardSelection();
    /// The offer for a side: its deck's spawn cards and every doubler and upgrade card, filtered and shuffled,
    /// at most GeneralParameters::CardsToSelectCount of them (possibly none).
    [[nodiscard]] std::vector<const Meta::Cards::CardConfig*> GetCardsToSelect(Gameplay::EUnitTeam team) const;
    /// Applies a chosen card for a side (the player's through the card hand, the opponent's by its own choice).
    /// A card that cannot apply (no building, no spawner, a kind missing from UnitsBank) is logged and skipped;
    /// a card type outside ECardType throws std::out_of_range.
    void SelectCard(const Meta::Cards::CardConfig& config, Gameplay::EUnitTeam team);
    /// Upgrades `units` (of kind `unitID`) one after another, at most 1 s in all, skipping those destroyed
    /// meanwhile, then raises the remembered level of the side's units of that kind. Levels stop at the kind's
    /// highest upgrade level (logged when a card would go beyond it).
    [[nodiscard]] Engine::Routine UpgradeUnits(Gameplay::EUnitTeam team, int unitID,
                                               std::vector<Engine::Ref<Gameplay::Units::Unit>> units);
    /// One more unit-upgrade card of the kind taken by the side.
    static void AddAppliedUpgrade(Gameplay::EUnitTeam team, int unitID);
    /// Whether the side has taken an upgrade of the kind; `appliedUpgradesCount` = how many, or -1 when none.
    static bool HasUpgradeForUnit(Gameplay::EUnitTeam team, int unitID, int& appliedUpgradesCount);
    /// Adds one to the side's doubler count (the kind is not used).
    static void IncrementUnitsDoublerCount(Gameplay::EUnitTeam team, int unitID);
    /// Doubler cards the side has taken this match.
    [[nodiscard]] static int DoublersCount(Gameplay::EUnitTeam team);
    /// CardsBank identifiers of every card the side chose this match, in order (also those that could not apply).
    /// Valid until the memory changes.
    [[nodiscard]] static const std::vector<int>& TakenCards(Gameplay::EUnitTeam team);
    /// Counts a card among the side's taken cards. SelectCard does it; a spawn card the player places by hand
    /// (dragged or tapped into the placement area) bypasses SelectCard and says so here.
    static void RecordTakenCard(const Meta::Cards::CardConfig& config, Gameplay::EUnitTeam team);
    /// Rounds already played this match, from the lives taken: 2 × LivesCount − PlayerLives − EnemyLives.
    [[nodiscard]] static int FinishedRoundsCount();
    /// The highest upgrade level of the kind, from its unit template; -1 when it has none (or is unknown). Filled
    /// before the first frame.
    [[nodiscard]] int MaxUpgradeLevel(int unitID) const;

    /// The side that has lost the fight after `fightSeconds` of game time, or none while it goes on: a side with no
    /// live unit loses (both without: the opponent); after GeneralParameters::MaxFightDuration the side with less
    /// health left in its units and building pieces loses (a tie: the opponent), logged.
    [[nodiscard]] static std::optional<Gameplay::EUnitTeam> FightLoser(double fightSeconds);

    /// Forgets the round system's memory of the match.
    static void ClearProgress();

    void OnFirstFrame() override;
    [[nodiscard]] const char* TypeName() const override { return "RoundController"; }

private:
    [[nodiscard]] Engine::Routine PlayerBuildingSelection();
    [[nodiscard]] Engine::Routine EnemyBuildingSelection();
    /// Takes the loser's life, remembers it and shows the player's win.
    static void EndRound(Gameplay::EUnitTeam loser);
    /// What the round-end window would have done when it cannot be shown: end the match or load the next round.
    static void ProceedWithoutRoundEndWindow();

    std::map<int, int> maxUpgradeLevels;
    int selectionIndex = 0;
    Engine::RoutineHandle roundDurationRoutine;
};

}  // namespace Tarvolin::Flow
