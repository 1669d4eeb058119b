/*
 * Names the stored keys of a league member; a renamed key no longer matches saved documents.
 */
#include "game/progress/LeagueMemberInfo.h"

#include "engine/assets/Fields.h"

namespace Tarvolin::Leagues {

void LeagueMemberInfo::Reflect(Engine::Fields& fields) {
    fields.Field("Name", Name);
    fields.Field("Points", Points);
    fields.Field("AvatarIndex", AvatarIndex);
}

}  // namespace Tarvolin::Leagues
