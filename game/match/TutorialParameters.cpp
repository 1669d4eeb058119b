/*
 * Reads the scripted choices by field name and hands them out by zero-based choice index.
 * ScriptedOffer checks the range, then uses RequiredCardType and OffersCardOfType to reject an
 * offer that lacks the card its index calls for.
 */
#include "game/match/TutorialParameters.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "game/core/Configs/CardConfig.h"

namespace GameAssets::Scripts::Common {

using Tarvolin::Meta::Cards::CardID;
using Tarvolin::Meta::Cards::ECardType;

void TutorialParameters::CardsSelectOptions::Reflect(Engine::Fields& fields) {
    fields.Field("playerCards", playerCards);
    fields.Field("enemyCard", enemyCard);
}

bool TutorialParameters::CardsSelectOptions::OffersCardOfType(ECardType type) const {
    return std::ranges::any_of(playerCards, [type](const CardID& id) {
        // An identifier that resolves to no card is passed over, so it cannot satisfy the
        // requirement.
        const Tarvolin::Meta::Cards::CardConfig* card = id.Item();
        return card && card->CardType() == type;
    });
}

void TutorialParameters::Reflect(Engine::Fields& fields) {
    fields.Field("playerBuildingOptions", playerBuildingOptions);
    fields.Field("enemyBuilding", enemyBuilding);
    fields.Field("cardsSelectOptions", cardsSelectOptions);
    // Names are derived from positions, so they are set only after the list has been read; index 0
    // becomes "Selection 1".
    if (!fields.IsReading()) return;
    for (size_t i = 0; i < cardsSelectOptions.size(); ++i)
        cardsSelectOptions[i].SetRoundName(fmt::format("Selection {}", i + 1));
}

bool TutorialParameters::RequiredCardType(int selectionIndex, ECardType& type) {
    // With both constants at 2, indexes 0 and 1 give UnitSpawn and 2 gives UnitUpgrade; -1 or 3
    // returns false and leaves `type` untouched.
    if (selectionIndex < 0 || selectionIndex > UpgradeChoice) return false;
    type = selectionIndex < PlacementChoices ? ECardType::UnitSpawn : ECardType::UnitUpgrade;
    return true;
}

const TutorialParameters::CardsSelectOptions* TutorialParameters::ScriptedOffer(int selectionIndex,
                                                                                 std::string* problem) const {
    if (selectionIndex < 0 || selectionIndex >= static_cast<int>(cardsSelectOptions.size())) {
        if (problem) *problem = fmt::format("TutorialParameters has no scripted offer for card choice {}", selectionIndex + 1);
        return nullptr;
    }
    const CardsSelectOptions& offer = cardsSelectOptions[size_t(selectionIndex)];
    ECardType required{};
    // An index with no required type stops the test at its first half, so its offer is returned
    // whatever it holds.
    if (RequiredCardType(selectionIndex, required) && !offer.OffersCardOfType(required)) {
        if (problem)
            *problem = fmt::format("TutorialParameters: {} offers no {} card for its hint", offer.RoundName(),
                                   required == ECardType::UnitSpawn ? "UnitSpawn" : "UnitUpgrade");
        return nullptr;
    }
    return &offer;
}

}  // namespace GameAssets::Scripts::Common
