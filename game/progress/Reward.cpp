/*
 * Passes a reward's five fields to the reflection object under fixed names, whatever type the
 * reward has.
 */
#include "game/progress/Reward.h"

#include "engine/assets/Fields.h"

namespace Tarvolin::Rewards {

void Reward::Reflect(Engine::Fields& fields) {
    fields.Field("type", type);
    fields.Field("currency", currency);
    fields.Field("cardID", cardID);
    fields.Field("chestID", chestID);
    fields.Field("amount", amount);
}

}  // namespace Tarvolin::Rewards
