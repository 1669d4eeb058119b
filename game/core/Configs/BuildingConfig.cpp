/*
 * Binds a building choice's authored keys to its fields, after those of the bank item it derives
 * from.
 */
#include "game/core/Configs/BuildingConfig.h"

#include "engine/assets/Fields.h"

namespace Tarvolin::Gameplay::Buildings {

void BuildingConfig::Reflect(Engine::Fields& fields) {
    DataBankItem::Reflect(fields);
    fields.Field("template", buildingTemplate);
    fields.Field("image", image);
    fields.Field("buildingName", buildingName);
}

}  // namespace Tarvolin::Gameplay::Buildings
