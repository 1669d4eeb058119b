/*
 * Filters a side's candidate cards by per-type rules, then picks a random hand from what is left.
 * Eligible runs IsAllowed on each candidate; Draw applies no rules itself, so it must be given the
 * list Eligible returns. The functions keep no state between calls: the side's units, upgrades and
 * counters come in through Situation, where a null pointer counts as an empty list.
 */
#include "game/match/CardOffer.h"

#include <algorithm>
#include <utility>

#include "engine/core/Random.h"
#include "game/core/Configs/CardConfig.h"
#include "game/core/Configs/UnitConfig.h"
#include "game/core/GeneralParameters.h"

namespace Tarvolin::Flow {
namespace {

using Meta::Cards::CardConfig;
using Meta::Cards::ECardType;

int RememberedOfKind(const CardOffer::Situation& situation, int unitID) {
    if (!situation.memory) return 0;
    return static_cast<int>(std::ranges::count(*situation.memory, unitID, &RoundController::SpawnedUnit::UnitID));
}

bool IsAllowed(const CardConfig& card, const CardOffer::Situation& situation, const GeneralParameters& parameters) {
    int kind = card.UnitID().ID();
    int remembered = RememberedOfKind(situation, kind);
    switch (card.CardType()) {
        case ECardType::ConstructionUpgrade:
            // Levels 0, 1 and 2 pass and 3 is refused, so a side that starts at 0 gets at most
            // three building upgrades.
            return situation.buildingLevel <= 2 && situation.memory && !situation.memory->empty();
        case ECardType::UnitSpawn: {
            const Gameplay::Units::UnitConfig* unit = card.UnitID().Item();
            // A kind missing from the bank cannot be placed anyway; it is reported when the card is applied.
            return !unit || remembered < unit->MaxUnitsCount();
        }
        case ECardType::UnitDoubler:
            return situation.doublersTaken < parameters.MaxDoublersCount() &&
                   situation.round >= parameters.MinRoundForDoublers() && remembered > 2;
        case ECardType::UnitUpgrade:
            return remembered > 0 && CardOffer::HasUpgradeLeft(situation, kind);
    }
    return false;
}

}  // namespace

bool CardOffer::HasUpgradeLeft(const Situation& situation, int unitID) {
    if (!situation.maxUpgradeLevels) return false;
    auto highest = situation.maxUpgradeLevels->find(unitID);
    if (highest == situation.maxUpgradeLevels->end() || highest->second < 0) return false;
    int applied = 0;
    if (situation.appliedUpgrades) {
        auto entry = std::ranges::find(*situation.appliedUpgrades, unitID, &RoundController::AppliedUpgrade::UnitID);
        if (entry != situation.appliedUpgrades->end()) applied = entry->AppliedUpgradesCount;
    }
    // With a highest level of 2, counts 0, 1 and 2 pass and 3 fails, which makes three cards; a
    // highest level of 0 still allows one.
    return applied <= highest->second;
}

std::vector<const CardConfig*> CardOffer::Eligible(std::vector<const CardConfig*> candidates,
                                                   const Situation& situation, const GeneralParameters& parameters) {
    std::erase_if(candidates,
                  [&](const CardConfig* card) { return !card || !IsAllowed(*card, situation, parameters); });
    return candidates;
}

std::vector<const CardConfig*> CardOffer::Draw(std::vector<const CardConfig*> eligible, int count) {
    int n = static_cast<int>(eligible.size());
    // Each position i swaps with a random one from i to n - 1, itself included; drawing from the
    // whole list at every step would skew the odds.
    for (int i = 0; i + 1 < n; ++i) std::swap(eligible[i], eligible[Engine::Random::Range(i, n)]);
    // A negative count skips the cut, and the whole shuffled list is returned.
    if (count >= 0 && n > count) eligible.resize(count);
    return eligible;
}

}  // namespace Tarvolin::Flow
