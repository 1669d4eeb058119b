/*
 * Binds the league tuning to its authored keys and derives from the avatar list the indexes open
 * to players and generated members.
 */
#include "game/leagues/LeaguesParameters.h"

#include "engine/assets/Fields.h"

namespace Tarvolin::Leagues {

void LeaguesParameters::AvatarParameters::Reflect(Engine::Fields& fields) {
    fields.Field("tutorialBot", tutorialBot);
    fields.Field("icon", icon);
}

std::vector<int> LeaguesParameters::OfferedAvatarIndexes() const {
    std::vector<int> offered;
    // Indexes are collected rather than icons because saved avatars refer to the full list: marks
    // true, false, false give {1, 2}.
    for (size_t i = 0; i < avatars.size(); ++i)
        if (!avatars[i].TutorialBot()) offered.push_back(static_cast<int>(i));
    return offered;
}

void LeaguesParameters::Reflect(Engine::Fields& fields) {
    fields.Field("playerDefaultName", playerDefaultName);
    fields.Field("winPoints", winPoints);
    fields.Field("losePoints", losePoints);
    fields.Field("leagues", leagues);
    fields.Field("avatars", avatars);
    fields.Field("namesPool", namesPool);
    fields.Field("botName", botName);
}

}  // namespace Tarvolin::Leagues
