/*
 * Binds each member of a league record to its authored key, so renaming a key needs matching asset
 * data.
 */
#include "game/leagues/LeaguesConfig.h"

#include "engine/assets/Fields.h"

namespace Tarvolin::Leagues {

void LeaguesConfig::Reflect(Engine::Fields& fields) {
    fields.Field("title", title);
    fields.Field("icon", icon);
    fields.Field("membersNumber", membersNumber);
    fields.Field("promotionPoints", promotionPoints);
}

}  // namespace Tarvolin::Leagues
