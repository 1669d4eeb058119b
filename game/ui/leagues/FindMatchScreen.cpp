/*
 * Stages the opponent search as one routine and reports its end through one of two callbacks. Show
 * copies the parameters and starts Search, which moves the cards, waits, prepares the match and
 * ends in Finish. Cancel can stop that routine only while `cancelable` is true, and Finish lets
 * only its first caller through. OnCreated must run first, since it records the resting offsets
 * that the card slides and the magnifier start from or return to.
 */
#include "game/ui/leagues/FindMatchScreen.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/routines/Routines.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"
#include "game/core/Global.h"
#include "game/leagues/LeaguesManager.h"
#include "game/match/LevelController.h"
#include "game/progress/PlayerProgress.h"
#include "game/ui/leagues/MemberContentUI.h"

namespace Tarvolin::Leagues::UI {

namespace {
constexpr const char* findMatchLogSource = "FindMatchScreen";

Engine::UiRect* RectOf(MemberContentUI& card) { return Engine::UiRect::Of(card.GetEntity()); }

/// Scales `rect` from its scale to zero and deactivates it at the end.
void ScaleAway(Engine::UiRect& rect, float seconds) {
    // Held as a Ref because the entity may be destroyed before the tween completes; the completion
    // handler checks it first.
    Engine::Ref<Engine::Entity> entity = &rect.GetEntity();
    Engine::Vector3 scale = rect.GetTransform().LocalScale();
    Engine::Tween::Scale(rect.GetTransform(), Engine::Vector3{0, 0, scale.z}, seconds)
        .SetEase(Engine::EEase::InBack)
        .OnComplete([entity, scale] {
            if (!entity) return;
            entity->Activate(false);
            entity->GetTransform().SetLocalScale(scale);  // shown again at its authored size
        });
}
}  // namespace

void FindMatchScreen::Reflect(Engine::Fields& fields) {
    fields.Field("searchDuration", searchDuration);
    fields.Field("delayBeforeStart", delayBeforeStart);
    fields.Field("playerContent", playerContent);
    fields.Field("opponentContent", opponentContent);
    fields.Field("cancelButton", cancelButton);
    fields.Field("searchGroup", searchGroup);
    fields.Field("lens", lens);
    fields.Field("background", background);
    fields.Field("vsGroup", vsGroup);
    fields.Field("countdownText", countdownText);
    fields.Field("memberContentOffset", memberContentOffset);
}

bool FindMatchScreen::PrepareMatch() {
    Flow::LevelController* level = Flow::LevelController::Instance();
    if (!level) {
        Engine::Log::Error(findMatchLogSource, "the gameplay scene has no LevelController: no match starts");
        return false;
    }
    // Drawn before loading but published only after the load succeeds, so a failed load leaves
    // EnemyInfo as it was.
    MemberInfo opponent = Global::LeaguesManager().GenerateOpponent();
    if (!level->LoadLevel()) return false;
    Flow::LevelController::EnemyInfo = opponent;
    return true;
}

void FindMatchScreen::OnCreated() {
    UIScreenBase::OnCreated();
    if (lens) lensLocalPosition = lens->Offset();
    if (countdownText) countdownText->GetEntity().Activate(false);
    if (cancelButton) cancelSubscription = cancelButton->Clicked.Add([this] { Cancel(); });
    if (playerContent) {
        // Resting offsets must be read before PlaceAside first moves a card, otherwise SlideBack
        // would return it to the wrong place.
        playerRestingOffset = RectOf(*playerContent) ? RectOf(*playerContent)->Offset() : Engine::Vector2{};
        playerContent->GetEntity().Activate(false);
    }
    if (opponentContent) {
        opponentRestingOffset = RectOf(*opponentContent) ? RectOf(*opponentContent)->Offset() : Engine::Vector2{};
        opponentContent->GetEntity().Activate(false);
    }
}

void FindMatchScreen::Show() {
    UIScreenBase::Show();
    if (const Parameters* given = GetParameters<Parameters>()) parameters = *given;
    else Engine::Log::Error(findMatchLogSource, "shown without its parameters: the search tells no one its end");
    // A repeated Show neither starts a second search beside a running one nor restarts one that
    // has ended.
    if (searchRoutine.IsRunning() || finished) return;
    searchRoutine = Engine::StartRoutine(*this, Search());
}

void FindMatchScreen::OnFrame() {
    if (!lens || !searchGroup || !searchGroup->GetEntity().IsActiveInTree()) return;
    auto t = static_cast<float>(Engine::Time::TimeSinceStart());
    // One turn takes 2π / 3, about 2.1 seconds. The offset is computed from the resting place each
    // frame, not added to the last one, so no drift builds up.
    lens->SetOffset(lensLocalPosition +
                    Engine::Vector2{LensRadius * std::cos(LensAngularSpeed * t), LensRadius * std::sin(LensAngularSpeed * t)});
}

void FindMatchScreen::PlaceAside(MemberContentUI& card, float direction) const {
    Engine::UiRect* rect = RectOf(card);
    // The card's side is told by identity: anything other than the opponent's card gets the
    // player's resting offset.
    Engine::Vector2 resting = &card == opponentContent.Get() ? opponentRestingOffset : playerRestingOffset;
    // With the default offset of 1350 and direction -1, a card resting at x = 0 is placed at x =
    // -1350.
    if (rect) rect->SetOffset(resting + Engine::Vector2{direction * memberContentOffset, 0});
}

void FindMatchScreen::SlideBack(MemberContentUI& card) const {
    Engine::UiRect* rect = RectOf(card);
    if (!rect) return;
    Engine::Vector2 resting = &card == opponentContent.Get() ? opponentRestingOffset : playerRestingOffset;
    Engine::UiTweens::Move(*rect, resting, StepSeconds).SetEase(Engine::EEase::OutBack);
}

void FindMatchScreen::ShowPlayer() {
    if (!playerContent) return;
    // Without player progress the card keeps the content it already has, but is still placed and
    // slid in.
    if (Global::PlayerProgress()) playerContent->SetMember(Global::LeaguesManager().PlayerAsMember());
    PlaceAside(*playerContent, -1);
}

Engine::Routine FindMatchScreen::Search() {
    if (opponentContent) opponentContent->GetEntity().Activate(false);
    if (searchGroup) searchGroup->GetEntity().Activate(false);
    ShowPlayer();
    co_await Engine::WaitSeconds(0.5f);
    if (playerContent) {
        playerContent->GetEntity().Activate(true);
        SlideBack(*playerContent);
    }
    co_await Engine::WaitSeconds(0.25f);
    if (searchGroup) {
        Engine::Transform& group = searchGroup->GetTransform();
        Engine::Vector3 scale = group.LocalScale();
        group.SetLocalScale({0, 0, scale.z});
        searchGroup->GetEntity().Activate(true);
        Engine::Tween::Scale(group, scale, StepSeconds).SetEase(Engine::EEase::OutBack);
    }

    // With the default searchDuration of 3 the wait is between 2.25 and 3 seconds.
    co_await Engine::WaitSeconds(searchDuration * Engine::Random::Range(MinSearchShare, 1.0f));
    // Closed before the opponent is drawn and the arena loaded, so from here on Cancel has no
    // effect and the routine alone decides the ending.
    cancelable = false;
    if (cancelButton) cancelButton->GetEntity().Activate(false);
    if (opponentContent) {
        // Moved aside before activation, so the card is not seen at its resting place before it
        // slides in.
        PlaceAside(*opponentContent, 1);
        opponentContent->GetEntity().Activate(true);
    }
    if (searchGroup) ScaleAway(*searchGroup, StepSeconds);
    if (!PrepareMatch()) {
        // The player goes back to the lobby rather than waiting on a match that cannot begin.
        Finish(parameters.Canceled);
        co_return;
    }
    if (opponentContent && Flow::LevelController::EnemyInfo) opponentContent->SetMember(*Flow::LevelController::EnemyInfo);
    co_await Engine::WaitSeconds(0.25f);
    if (opponentContent) SlideBack(*opponentContent);
    // With the default values, StartGame follows the 0.25 second pause by 1 + 0.35 seconds: this
    // delay, then the closing fade.
    co_await Engine::WaitSeconds(delayBeforeStart);
    if (vsGroup) ScaleAway(*vsGroup, StepSeconds);
    if (background) Engine::UiTweens::Fade(*background, 0, StepSeconds);
    co_await Engine::WaitSeconds(StepSeconds);
    Finish(parameters.StartGame);
}

void FindMatchScreen::Cancel() {
    if (finished || !cancelable) return;
    // Stopped before Finish, so the suspended routine cannot resume and prepare a match after
    // Canceled was called.
    Engine::StopRoutine(searchRoutine);
    Finish(parameters.Canceled);
}

void FindMatchScreen::Finish(const std::function<void()>& callback) {
    if (finished) return;
    // Set before hiding and calling back, so a Cancel or Finish arriving from either one returns
    // at once and no second callback runs.
    finished = true;
    // Copied first: the callback may open windows or end this one's scene.
    std::function<void()> call = callback;
    Hide();
    if (call) call();
}

}  // namespace Tarvolin::Leagues::UI
