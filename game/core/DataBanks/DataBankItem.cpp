/*
 * Reflects the identity fields; Reflect is not virtual, so derived classes must call this one
 * themselves.
 */
#include "game/core/DataBanks/DataBankItem.h"

#include "engine/assets/Fields.h"

namespace Tarvolin::DataBanks {

void DataBankItem::Reflect(Engine::Fields& fields) {
    fields.Field("id", id);
    fields.Field("name", name);
}

}  // namespace Tarvolin::DataBanks
