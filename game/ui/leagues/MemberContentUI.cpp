/*
 * Fills one member widget from a MemberInfo, looking up pictures and league data through
 * LeaguesManager. CreateRow copies a template, then sets member and place; a caller marks the
 * player's row afterwards with SetPlayerState. Each visual part is checked before use, so one
 * class serves widgets with different sets of parts.
 */
#include "game/ui/leagues/MemberContentUI.h"

#include <string>

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/platform/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Global.h"
#include "game/leagues/LeaguesConfig.h"
#include "game/leagues/LeaguesManager.h"
#include "game/leagues/MemberInfo.h"

namespace Tarvolin::Leagues::UI {

void MemberContentUI::Reflect(Engine::Fields& fields) {
    fields.Field("avatar", avatar);
    fields.Field("playerNameText", playerNameText);
    fields.Field("leagueIcon", leagueIcon);
    fields.Field("leagueNameText", leagueNameText);
    fields.Field("playerPointsText", playerPointsText);
    fields.Field("placeText", placeText);
    fields.Field("playerState", playerState);
}

MemberContentUI* MemberContentUI::CreateRow(const Engine::Template& row, Engine::Transform& parent,
                                            const MemberInfo& member, int place, std::string_view logSource) {
    Engine::Entity& entity = Engine::Templates::Copy(row, &parent);
    auto* content = entity.Find<MemberContentUI>();
    if (!content) {
        Engine::Log::Error(logSource, fmt::format("row template '{}' has no MemberContentUI", row.Source()));
        // The copy already hangs under the parent, so it would remain there as an unfilled row if
        // it were not destroyed.
        Engine::Destroy(&entity);
        return nullptr;
    }
    content->SetMember(member);
    content->SetPlace(place);
    return content;
}

void MemberContentUI::OnCreated() {
    // The isPlayer test keeps the highlight on if SetPlayerState ran before this call.
    if (playerState && !isPlayer) playerState->Activate(false);
}

void MemberContentUI::SetMember(const MemberInfo& member) {
    LeaguesManager& leagues = Global::LeaguesManager();
    if (avatar) {
        // A missing picture (logged by the league) keeps the authored placeholder rather than a blank square.
        if (auto icon = leagues.GetAvatarByIndex(member.AvatarIndex)) avatar->SetSprite(std::move(icon));
    }
    if (playerNameText) playerNameText->SetText(member.Name);
    // The league is looked up only when the widget has a part to show it.
    if (leagueIcon || leagueNameText) {
        const LeaguesConfig& league = leagues.GetLeagueConfigByIndex(member.LeagueIndex);
        if (leagueIcon) {
            if (auto icon = league.Icon().Get()) leagueIcon->SetSprite(std::move(icon));
        }
        // The title goes in as a localization key, unlike the member's name, which is shown as it
        // is.
        if (leagueNameText) leagueNameText->SetKey(league.Title().ID());
    }
    if (playerPointsText) playerPointsText->SetText(std::to_string(member.Points));
}

void MemberContentUI::SetPlayerState() {
    isPlayer = true;
    if (playerState) playerState->Activate(true);
}

void MemberContentUI::SetPlace(int value) {
    // Stored even without a placeText, because LeaderboardPopup reads Place() to find the rows the
    // player passed.
    place = value;
    if (placeText) placeText->SetFormat("league.leaderboard.place", {std::to_string(value)});
}

void MemberContentUI::SwitchSearchingState(bool searching) { GetEntity().Activate(!searching); }

}  // namespace Tarvolin::Leagues::UI
