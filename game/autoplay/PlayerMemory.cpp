/*
 * Keeps a tally of units per kind from the cards taken, and flags for the lobby errands done.
 */
#include "game/autoplay/PlayerMemory.h"

namespace Tarvolin::Autoplay {

void PlayerMemory::Took(const CardFace& card) {
    using Meta::Cards::ECardType;
    if (card.type == ECardType::UnitSpawn) units[card.unitID] += card.unitsCount;
    if (card.type == ECardType::UnitDoubler) {
        // Looks up rather than indexes, so doubling an unknown kind adds no entry; 6 held units
        // become 12.
        if (auto it = units.find(card.unitID); it != units.end()) it->second *= 2;
    }
}

void PlayerMemory::Did(EErrand errand) {
    if (errand == EErrand::Upgrade) visit.upgraded = true;
    if (errand == EErrand::LeaveCards) visit.cardsSeen = true;
    // Either way out ends the shopping for this visit.
    if (errand == EErrand::BuyTalent || errand == EErrand::LeaveTalents) visit.talentsSeen = true;
}

int PlayerMemory::UnitsOf(int unitID) const {
    auto it = units.find(unitID);
    return it == units.end() ? 0 : it->second;
}

}  // namespace Tarvolin::Autoplay
