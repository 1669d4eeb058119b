#include "game/progress/LeaguesData.h"

#include "engine/assets/Fields.h"

namespace Tarvolin::Leagues {

void LeaguesData::Reflect(Engine::Fields& fields) {
    fields.Field("isPlayerNameDefined", isPlayerNameDefined);
    fields.Field("playerName", playerName);
    fields.Field("playerAvatarIndex", playerAvatarIndex);
    fields.Field("playerPoints", playerPoints);
    fields.Field("currentLeague", currentLeague);
    fields.Field("members", members);
}

}  // namespace Tarvolin::Leagues
