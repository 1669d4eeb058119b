#include "game/progress/CardsManager.h"

#include <algorithm>

#include "engine/assets/Fields.h"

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

void CardsManager::Reflect(Engine::Fields& fields) {
    fields.Field("unlockedCards", unlockedCards);
    fields.Field("deck", deck);
    fields.Field("equippedCardsIDs", equippedCardsIDs);
}

}  // namespace Tarvolin::Meta::Cards
