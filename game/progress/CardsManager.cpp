#include "game/progress/CardsManager.h"

#include "engine/assets/Fields.h"

namespace Tarvolin::Meta::Cards {

void CardsManager::CardData::Reflect(Engine::Fields& fields) {
    fields.Field("ID", ID);
    fields.Field("Level", Level);
    fields.Field("Progress", Progress);
}

void CardsManager::Reflect(Engine::Fields& fields) {
    fields.Field("unlockedCards", unlockedCards);
    fields.Field("deck", deck);
    fields.Field("equippedCardsIDs", equippedCardsIDs);
}

}  // namespace Tarvolin::Meta::Cards
