#pragma once
#include <map>
#include <vector>

#include "game/match/RoundController.h"

namespace Tarvolin {
class GeneralParameters;
}

namespace Tarvolin::Flow {

/// The rules that turn a side's candidate cards into its offer. Kept apart from the round controller's scene state,
/// so the rules read only what they are given. Cards are bank items and must outlive the lists returned.
class CardOffer {
public:
    /// What one side has at the moment of the offer.
    struct Situation {
        /// The side's remembered units (doubled copies included).
        const std::vector<RoundController::SpawnedUnit>* memory = nullptr;
        /// Unit-upgrade cards the side has taken per kind; null before its first.
        const std::vector<RoundController::AppliedUpgrade>* appliedUpgrades = nullptr;
        /// Building upgrades the side has taken this match.
        int buildingLevel = 0;
        /// Doubler cards the side has taken this match.
        int doublersTaken = 0;
        /// The round being played, counted from 1.
        int round = 1;
        /// The highest upgrade level of each unit kind; a kind missing here has no upgrades.
        const std::map<int, int>* maxUpgradeLevels = nullptr;
    };

    /// The candidates the rules allow, in their order: building upgrades while the building level is at most 2
    /// and the side has gained a unit; spawn cards while the kind is below its MaxUnitsCount; doublers from
    /// MinRoundForDoublers, below MaxDoublersCount and with more than 2 units of the kind; unit upgrades while the
    /// side has a unit of the kind and the kind has an upgrade left. Null entries are dropped.
    [[nodiscard]] static std::vector<const Meta::Cards::CardConfig*> Eligible(
        std::vector<const Meta::Cards::CardConfig*> candidates, const Situation& situation,
        const GeneralParameters& parameters);
    /// A uniform shuffle of `eligible` through Engine::Random, cut to at most `count` cards.
    [[nodiscard]] static std::vector<const Meta::Cards::CardConfig*> Draw(
        std::vector<const Meta::Cards::CardConfig*> eligible, int count);
    /// Whether the side may take one more upgrade of `unitID`: the kind has an upgrade table (highest level 0 or
    /// more) and the side has taken at most that many upgrades of it, so levels 0 to the highest can be reached.
    [[nodiscard]] static bool HasUpgradeLeft(const Situation& situation, int unitID);
};

}  // namespace Tarvolin::Flow
