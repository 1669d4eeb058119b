/*
 * Passes a talent's fields to the reflection object under the names used in the authored data.
 */
#include "game/talents/TalentConfig.h"

#include "engine/assets/Fields.h"

namespace Tarvolin::Talents {

void TalentConfig::Reflect(Engine::Fields& fields) {
    fields.Field("talent", talent);
    fields.Field("price", price);
    fields.Field("value", value);
    fields.Field("name", name);
    fields.Field("description", description);
}

}  // namespace Tarvolin::Talents
