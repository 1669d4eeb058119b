#include "game/ui/leagues/PlayerStatsIndicatorUI.h"

#include <algorithm>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Global.h"
#include "game/leagues/LeaguesConfig.h"
#include "game/leagues/LeaguesManager.h"
#include "game/progress/PlayerProgress.h"

namespace Tarvolin::Leagues::UI {

void PlayerStatsIndicatorUI::Reflect(Engine::Fields& fields) {
    fields.Field("leagueIcon", leagueIcon);
    fields.Field("leagueText", leagueText);
    fields.Field("pointsText", pointsText);
    fields.Field("slider", slider);
}

float PlayerStatsIndicatorUI::LeagueProgress(int points, int lower, int upper) {
    // The top league keeps gathering points past its upper bound; a league authored without a range (logged by
    // the league) has nothing left to fill.
    if (upper <= lower) return 1;
    return std::clamp(float(double(points) - lower) / float(double(upper) - lower), 0.0f, 1.0f);
}

void PlayerStatsIndicatorUI::OnCreated() {
    // A window shown without a saved document (a developer scene) keeps the authored look.
    if (!Progress::PlayerProgress::HasInstance()) return;
    LeaguesManager& leagues = Global::LeaguesManager();
    const LeaguesConfig& league = leagues.CurrentLeagueConfig();
    if (leagueIcon) {
        if (auto icon = league.Icon().Get()) leagueIcon->SetSprite(std::move(icon));
    }
    if (leagueText) leagueText->SetText(league.Title().ToString());
    int points = leagues.PlayerPoints();
    if (pointsText) pointsText->SetText(std::to_string(points));
    if (slider) {
        LeaguePointsRange range = leagues.GetCurrentLeaguePointsRange();
        slider->SetNormalizedValue(LeagueProgress(points, range.Lower, range.Upper));
    }
}

}  // namespace Tarvolin::Leagues::UI
