/*
 * Draws a slice of the league table as it stood before the match and then animates the player's
 * row to its new place. Show settles the two places, has BuildRows create the rows, and starts the
 * MovePlayer routine. BuildRows leaves playerContent and targetMemberContent behind as the start
 * and goal of that routine, so it has to run first. When either row is absent the movement is
 * skipped, yet the routine still ends by giving back scrolling and the close control.
 */
#include "game/ui/leagues/LeaderboardPopup.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/routines/Routines.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
// UiRect first: ScrollView.h uses it complete.
#include "engine/ui/UiRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/FitToContent.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiTweens.h"
#include "game/core/Global.h"
#include "game/leagues/LeaguesManager.h"
#include "game/ui/common/ScrollViewScrollCalculator.h"
#include "game/ui/leagues/MemberContentUI.h"

namespace Tarvolin::Leagues::UI {

namespace {
constexpr const char* leaderboardLogSource = "LeaderboardPopup";
constexpr float leaderboardLiftPause = 0.75f;
constexpr float leaderboardScaleSeconds = 0.25f;
constexpr float leaderboardStepAsideSeconds = 0.5f;

Engine::UiRect* LeaderboardRectOf(const Engine::Ref<MemberContentUI>& row) {
    return row ? Engine::UiRect::Of(row->GetEntity()) : nullptr;
}

/// Where `rect`'s pivot stands in `space`, canvas units; none before either was laid out.
std::optional<Engine::Vector2> LeaderboardPointIn(const Engine::UiRect& space, const Engine::UiRect& rect) {
    return space.ScreenToLocal(rect.LocalToScreen({0, 0}));
}
}  // namespace

void LeaderboardPopup::Reflect(Engine::Fields& fields) {
    fields.Field("closeButtons", closeButtons);
    fields.Field("memberContentTemplate", memberContentTemplate);
    fields.Field("contentRoot", contentRoot);
    fields.Field("closeButtonObject", closeButtonObject);
    fields.Field("raycastsInterceptor", raycastsInterceptor);
    fields.Field("scrollView", scrollView);
    fields.Field("layout", layout);
    fields.Field("contentSizeFitter", contentSizeFitter);
}

void LeaderboardPopup::OnCreated() {
    LeagueResultPopup::OnCreated();
    for (const Engine::Ref<Engine::Button>& button : closeButtons)
        if (button) closeSubscriptions.push_back(button->Clicked.Add([this] { Hide(); }));
    // Scrolling stays off from creation until the last steps of MovePlayer.
    if (scrollView) scrollView->SetEnabled(false);
}

void LeaderboardPopup::Show() {
    LeagueResultPopup::Show();
    LeaguesManager& leagues = Global::LeaguesManager();
    int oldPlace = 0;
    int newPlace = 0;
    if (const Parameters* given = GetParameters<Parameters>()) {
        oldPlace = given->OldPlayerPlace;
        newPlace = given->NewPlayerPlace;
    } else {
        Engine::Log::Error(leaderboardLogSource, "shown without its parameters: the player's place does not move");
        oldPlace = newPlace = leagues.GetPlayerPlace();
    }
    // The member list leaves the player out, hence the extra place. With 19 members there are 20
    // places, so a requested 0 becomes 1 and a 25 becomes 20.
    int places = static_cast<int>(leagues.GetMembers().size()) + 1;
    oldPlace = std::clamp(oldPlace, 1, places);
    newPlace = std::clamp(newPlace, 1, places);
    BuildRows(oldPlace, newPlace);
    Engine::StartRoutine(*this, MovePlayer(oldPlace, newPlace));
}

void LeaderboardPopup::BuildRows(int oldPlace, int newPlace) {
    std::shared_ptr<Engine::Template> row = memberContentTemplate.Get();
    if (!row || !contentRoot) {
        Engine::Log::Error(leaderboardLogSource, fmt::format("no row template ('{}') or no contentRoot: the table "
                                                             "shows no rows",
                                                             memberContentTemplate.Path()));
        return;
    }
    LeaguesManager& leagues = Global::LeaguesManager();
    const std::vector<LeagueMemberInfo>& members = leagues.GetMembers();
    int leagueIndex = leagues.CurrentLeagueNumber() - 1;
    int places = static_cast<int>(members.size()) + 1;
    // Places 12 to 8 in a table of 20 give rows 3 to 17; near either end of the table the margin
    // is cut short.
    int first = std::max(1, std::min(oldPlace, newPlace) - VisiblePlaceOffset);
    int last = std::min(places, std::max(oldPlace, newPlace) + VisiblePlaceOffset);
    for (int place = first; place <= last; ++place) {
        // The table is drawn as it was before the move, with the player still at oldPlace.
        if (place == oldPlace) {
            playerContent = AddRow(leagues.PlayerAsMember(), place);
            if (playerContent) playerContent->SetPlayerState();
        } else {
            // The player stands at oldPlace, so the members after it are one place further down.
            const LeagueMemberInfo& member = members[static_cast<size_t>(place < oldPlace ? place - 1 : place - 2)];
            // With oldPlace 12, place 10 reads members[9] and place 13 reads members[11], which
            // closes the gap left by the player. Members carry no league of their own here, so
            // each gets the current one as a zero-based index.
            AddRow({member.AvatarIndex, member.Name, leagueIndex, member.Points}, place);
        }
        // When both places are equal this is the player's own row, and the later travel has zero
        // length.
        if (place == newPlace) targetMemberContent = spawnedMembers.empty() ? nullptr : spawnedMembers.back();
    }
}

MemberContentUI* LeaderboardPopup::AddRow(const MemberInfo& member, int place) {
    // Both the template and contentRoot are dereferenced unchecked; BuildRows has tested them
    // before calling.
    MemberContentUI* row = MemberContentUI::CreateRow(*memberContentTemplate.Get(), contentRoot->GetTransform(), member,
                                                      place, leaderboardLogSource);
    if (row) spawnedMembers.emplace_back(row);
    return row;
}

// Needs a playerContent with a UiRect, which MovePlayer checks. Size and world position are read
// before the parent changes and written back after it, position last, so the row does not appear
// to jump.
void LeaderboardPopup::LiftPlayerRow() {
    Engine::UiRect* rect = LeaderboardRectOf(playerContent);
    Engine::Vector2 size = rect->Size();
    Engine::Vector3 world = rect->WorldPosition();
    rect->GetTransform().SetParent(&GetTransform(), false);
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSize(size);
    rect->SetWorldPosition(world);
}

// Runs as a coroutine across many frames: jump to the player's row, lift it, scroll to the goal,
// travel, renumber the passed rows, then put the row back into the list.
Engine::Routine LeaderboardPopup::MovePlayer(int oldPlace, int newPlace) {
    if (closeButtonObject) closeButtonObject->Activate(false);
    if (raycastsInterceptor) raycastsInterceptor->Activate(true);
    co_await Engine::NextFrame();

    Engine::UiRect* player = LeaderboardRectOf(playerContent);
    Engine::UiRect* target = LeaderboardRectOf(targetMemberContent);
    Engine::UiRect* popup = Engine::UiRect::Of(GetEntity());
    if (player && target && popup) {
        // One last refresh puts the rows in their final spots. After that the layout must stay
        // off, or it would close the gap left by the lifted row and override the offsets animated
        // below.
        if (layout) {
            layout->RefreshNow();
            layout->SetEnabled(false);
        }
        // Keeps the content from being resized once a row leaves it, which would shift the scroll
        // positions computed below.
        if (contentSizeFitter) contentSizeFitter->SetEnabled(false);
        float rowSpacing = 0;
        if (spawnedMembers.size() >= 2) {
            Engine::UiRect* first = LeaderboardRectOf(spawnedMembers[0]);
            Engine::UiRect* second = LeaderboardRectOf(spawnedMembers[1]);
            // Measured between neighbours, so it includes the gap between rows: offsets of -50 and
            // -160 give 110. It stays 0 with a single row, where nothing has to step aside.
            if (first && second) rowSpacing = std::abs(first->Offset().y - second->Offset().y);
        }
        Engine::Vector2 focusTarget;
        if (scrollView) {
            // The list jumps to the player's row at once, while the position for the target is
            // only noted and scrolled to after the lift.
            scrollView->SetNormalizedPosition(
                Utilities::ScrollViewScrollCalculator::CalculateFocusedScrollPosition(*player, *scrollView));
            focusTarget = Utilities::ScrollViewScrollCalculator::CalculateFocusedScrollPosition(*target, *scrollView);
        }
        // LiftPlayerRow overwrites the anchors and size, so the list values are kept here for the
        // row's return.
        Engine::Vector2 anchorMin = player->AnchorMin();
        Engine::Vector2 anchorMax = player->AnchorMax();
        Engine::Vector2 extraSize = player->ExtraSize();
        co_await Engine::NextFrame();  // the jump is laid out before the row leaves the list
        LiftPlayerRow();
        co_await Engine::WaitSeconds(leaderboardLiftPause);

        Engine::Tween::Scale(player->GetTransform(), LiftedScale, leaderboardScaleSeconds);
        co_await Engine::WaitSeconds(leaderboardScaleSeconds);

        if (scrollView) {
            // Time grows with distance: going from 0.8 to 0.3 in normalized position takes 1
            // second, and no distance takes none.
            float scrollSeconds = 2 * (focusTarget - scrollView->NormalizedPosition()).Length();
            Engine::UiTweens::Scroll(*scrollView, focusTarget, scrollSeconds).SetEase(Engine::EEase::InOutQuad);
            co_await Engine::WaitSeconds(scrollSeconds);
            co_await Engine::NextFrame();  // the scrolled rows are laid out before the player's row aims at one
        }

        // Both points are taken in the popup's space, the lifted row's parent, so their difference
        // can be added straight to the row's offset. A travel of 500 units takes 2 seconds.
        // Without either point the travel is skipped, but the places are still updated.
        std::optional<Engine::Vector2> from = LeaderboardPointIn(*popup, *player);
        std::optional<Engine::Vector2> to = LeaderboardPointIn(*popup, *target);
        if (from && to) {
            Engine::Vector2 travel = *to - *from;
            float travelSeconds = travel.Length() / RowTravelSpeed;
            Engine::UiTweens::Move(*player, player->Offset() + travel, travelSeconds);
            co_await Engine::WaitSeconds(travelSeconds);
        }

        // Rows the player passed step aside by one row, away from where the player went.
        int lowest = std::min(oldPlace, newPlace);
        int highest = std::max(oldPlace, newPlace);
        bool movedUp = newPlace < oldPlace;
        for (const Engine::Ref<MemberContentUI>& row : spawnedMembers) {
            Engine::UiRect* rect = LeaderboardRectOf(row);
            // Moving from 12 to 8 picks rows 8 to 11, which shift down one row and become 9 to 12.
            // The player's own row is skipped because it gets its number separately.
            if (!rect || row.Get() == playerContent.Get() || row->Place() < lowest || row->Place() > highest) continue;
            Engine::UiTweens::Move(*rect, rect->Offset() + Engine::Vector2{0, movedUp ? -rowSpacing : rowSpacing},
                                   leaderboardStepAsideSeconds);
            row->SetPlace(row->Place() + (movedUp ? 1 : -1));
        }
        playerContent->SetPlace(newPlace);
        Engine::Tween::Scale(player->GetTransform(), 1.0f, leaderboardScaleSeconds);
        co_await Engine::WaitSeconds(leaderboardScaleSeconds);

        // The row goes back under contentRoot with its saved anchors and size, at the spot where
        // it landed. The layout stays disabled, so that spot is kept.
        Engine::Vector3 world = player->WorldPosition();
        player->GetTransform().SetParent(&contentRoot->GetTransform(), false);
        player->SetAnchors(anchorMin, anchorMax);
        player->SetExtraSize(extraSize);
        player->SetWorldPosition(world);
    }
    // Reached with or without the animation, so a popup lacking rows can still be closed.
    if (scrollView) scrollView->SetEnabled(true);
    if (closeButtonObject) closeButtonObject->Activate(true);
    settled = true;
}

}  // namespace Tarvolin::Leagues::UI
