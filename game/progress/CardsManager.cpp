#include "game/progress/CardsManager.h"

#include <algorithm>

#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "game/core/Configs/CardConfig.h"
#include "game/core/Configs/CardsBank.h"
#include "game/core/Configs/UnitConfig.h"
#include "game/core/Global.h"
#include "game/progress/CardsParameters.h"
#include "game/progress/PlayerProgress.h"

namespace Tarvolin::Meta::Cards {

void CardsManager::CardData::Reflect(Engine::Fields& fields) {
    fields.Field("ID", ID);
    fields.Field("Level", Level);
    fields.Field("Progress", Progress);
}

const CardsManager::CardData* CardsManager::GetCardData(int cardId) const {
    auto found = std::ranges::find(unlockedCards, cardId, &CardData::ID);
    return found == unlockedCards.end() ? nullptr : &*found;
}

void CardsManager::CheckForDefaultDeck() {
    const CardsParameters* parameters = CardsParameters::Instance();
    if (!parameters) {
        Engine::Log::Error("CardsManager", "there is no CardsParameters: the deck is left as it is");
        return;
    }
    const std::vector<CardID>& defaults = parameters->DefaultDeck();
    if (deck.size() == defaults.size()) return;
    deck.clear();
    for (const CardID& card : defaults) deck.push_back(card.ID());
    for (size_t slot = 0; slot < defaults.size(); ++slot) {
        GetCard(defaults[slot].ID(), 0, false);
        EquipCard(defaults[slot].ID(), static_cast<int>(slot));
    }
}

void CardsManager::EquipCard(int cardID, int slot) {
    if (slot < 0 || slot >= static_cast<int>(deck.size()))
        throw std::out_of_range(fmt::format("slot: {} is outside the deck of {} slots", slot, deck.size()));
    if (!Global::CardsBank().GetItem(cardID)) {
        Engine::Log::Error("CardsManager", fmt::format("card {} is not in CardsBank: it is not put in slot {}", cardID,
                                                       slot));
        return;
    }
    deck[slot] = cardID;
    if (std::ranges::find(equippedCardsIDs, cardID) == equippedCardsIDs.end()) equippedCardsIDs.push_back(cardID);
    owner.MarkChanged();
    OnItemInSlotChange.Raise(slot);
}

void CardsManager::GetCard(int cardID, int amount, bool incrementCollectedCardsCount) {
    if (incrementCollectedCardsCount) owner.IncrementCollectedCardsCount(1);
    auto owned = std::ranges::find(unlockedCards, cardID, &CardData::ID);
    if (owned == unlockedCards.end()) {
        unlockedCards.emplace_back(cardID, 0, amount);
    } else {
        const CardConfig* card = Global::CardsBank().GetItem(cardID);
        const Gameplay::Units::UnitConfig* unit = card ? card->UnitID().Item() : nullptr;
        if (!unit)
            Engine::Log::Error("CardsManager", fmt::format("card {} names no unit kind of UnitsBank: its copies are "
                                                           "not counted",
                                                           cardID));
        else if (owned->Level < unit->MaxLevel())
            owned->Progress += amount;
    }
    owner.MarkChanged();
    OnCardDataChanged.Raise(cardID);
}

int CardsManager::GetSummaryCardsLevelInDeck() const {
    int sum = 0;
    for (int id : deck)
        if (const CardData* owned = GetCardData(id)) sum += owned->Level;
    return sum;
}

void CardsManager::Reflect(Engine::Fields& fields) {
    fields.Field("unlockedCards", unlockedCards);
    fields.Field("deck", deck);
    fields.Field("equippedCardsIDs", equippedCardsIDs);
}

}  // namespace Tarvolin::Meta::Cards
