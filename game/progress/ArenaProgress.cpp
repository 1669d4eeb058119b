/*
 * Passes the four values of an arena record to Engine::Fields, each under the same text as its
 * member's name.
 */
#include "game/progress/ArenaProgress.h"

#include "engine/assets/Fields.h"

namespace Tarvolin::Meta::Arenas {

void ArenaProgress::Reflect(Engine::Fields& fields) {
    fields.Field("ArenaLevel", ArenaLevel);
    fields.Field("ArenaPoints", ArenaPoints);
    fields.Field("AccessPurchased", AccessPurchased);
    fields.Field("RewardReceived", RewardReceived);
}

}  // namespace Tarvolin::Meta::Arenas
