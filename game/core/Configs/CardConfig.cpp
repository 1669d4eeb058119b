/*
 * Binds a card's authored keys to its fields. The unit and its count are bound for every card
 * type, including those that ignore them.
 */
#include "game/core/Configs/CardConfig.h"

#include "engine/assets/Fields.h"

namespace Tarvolin::Meta::Cards {

void CardConfig::Reflect(Engine::Fields& fields) {
    // This Reflect hides the base one, so the base fields are bound only through this explicit
    // call.
    DataBankItem::Reflect(fields);
    fields.Field("rarity", rarity);
    fields.Field("cardName", cardName);
    fields.Field("description", description);
    fields.Field("icon", icon);
    fields.Field("cardType", cardType);
    fields.Field("unitID", unitID);
    fields.Field("unitsCount", unitsCount);
}

}  // namespace Tarvolin::Meta::Cards
