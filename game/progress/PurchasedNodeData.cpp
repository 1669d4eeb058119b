/*
 * Ties a bought node's index path to the saved key NodeIndex.
 */
#include "game/progress/PurchasedNodeData.h"

#include "engine/assets/Fields.h"

namespace Tarvolin::Talents {

void PurchasedNodeData::Reflect(Engine::Fields& fields) { fields.Field("NodeIndex", NodeIndex); }

}  // namespace Tarvolin::Talents
