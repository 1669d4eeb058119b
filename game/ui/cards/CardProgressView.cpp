/*
 * Fills the level, progress and arrow parts of a card view from the player's saved card data. Show
 * gathers the stored card, its highest level and the copies needed, then writes each part that is
 * assigned. It keeps no state between calls, so the owning view has to call it again after the
 * card's data changes.
 */
#include "game/ui/cards/CardProgressView.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Configs/CardConfig.h"
#include "game/progress/CardsManager.h"
#include "game/progress/CardsParameters.h"
#include "game/progress/PlayerProgress.h"

namespace Tarvolin::Meta::Cards {

void CardProgressView::Reflect(Engine::Fields& fields) {
    fields.Field("levelText", levelText);
    fields.Field("progressFill", progressFill);
    fields.Field("progressText", progressText);
    fields.Field("maxID", maxID);
    fields.Field("upgradeArrow", upgradeArrow);
    fields.Field("regularProgressBarColor", regularProgressBarColor);
    fields.Field("upgradableProgressBarColor", upgradableProgressBarColor);
}

void CardProgressView::Show(const CardConfig& config) const {
    // Each early return leaves the parts as they were, so a view reused for another card keeps
    // showing the earlier values.
    if (!Progress::PlayerProgress::HasInstance()) return;
    const CardsManager& cards = Progress::PlayerProgress::Instance().CardsData();
    const CardsManager::CardData* card = cards.GetCardData(config.ID());
    std::optional<int> maxLevel = CardsManager::GetMaxLevel(config.ID());
    if (!card || !maxLevel) return;
    // A stored level below 0 reads as 0, the way the collection itself reads it.
    int level = std::max(0, card->Level);
    int needed = CardsParameters::GetStackValueForNextLevel(level);
    // Levels are stored from 0 and shown from 1. A card at level 2 with 2 copies shows level 3,
    // the text "2/3" and a bar two thirds full.
    if (levelText) levelText->SetText(std::to_string(level + 1));
    bool belowTop = level < *maxLevel;
    if (progressFill) {
        // The casts keep the fraction, since integer division would give 0 until the copies
        // reached the needed count.
        progressFill->SetFillAmount(belowTop ? float(card->Progress) / float(needed) : 1.f);
        progressFill->SetColor(card->Progress >= needed ? upgradableProgressBarColor : regularProgressBarColor);
    }
    if (progressText)
        progressText->SetText(belowTop ? fmt::format("{}/{}", card->Progress, needed) : maxID.ToString());
    // The arrow asks for more than the bar's colour does: with enough copies but too little
    // currency the bar has the upgradable colour and the arrow stays off.
    if (upgradeArrow) upgradeArrow->Activate(belowTop && cards.CanLevelUpCard(config.ID()));
}

}  // namespace Tarvolin::Meta::Cards
