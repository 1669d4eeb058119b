/*
 * Reflects the texts and icon shared by one talent type; Sprite, only declared in the header, is
 * included here.
 */
#include "game/talents/TalentsCommonConfig.h"

#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"

namespace Tarvolin::Talents {

void TalentsCommonConfig::Reflect(Engine::Fields& fields) {
    fields.Field("talentType", talentType);
    fields.Field("name", name);
    fields.Field("description", description);
    fields.Field("icon", icon);
}

}  // namespace Tarvolin::Talents
