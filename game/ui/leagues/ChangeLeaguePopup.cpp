/*
 * Plays the change from the previous league's badge to the current one and then lets the player
 * close the popup. OnFirstFrame sets the opening state and starts the Change routine, which
 * shrinks the badge, swaps its content while it has no size, and grows it back. The continue
 * button, which hides the popup, stays disabled until the routine's last step.
 */
#include "game/ui/leagues/ChangeLeaguePopup.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/render/Sprite.h"
#include "engine/routines/Routines.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Global.h"
#include "game/leagues/LeaguesConfig.h"
#include "game/leagues/LeaguesManager.h"

namespace Tarvolin::Leagues::UI {

namespace {
/// Activates `entity` and grows it from nothing to its own scale.
void GrowIntoView(Engine::Entity& entity, float seconds) {
    // The scale is read before it is zeroed, since it is the tween's goal. Zeroing comes before
    // activation so the entity does not flash at full size.
    Engine::Transform& transform = entity.GetTransform();
    Engine::Vector3 scale = transform.LocalScale();
    transform.SetLocalScale({0, 0, scale.z});
    entity.Activate(true);
    Engine::Tween::Scale(transform, scale, seconds).SetEase(Engine::EEase::OutBack);
}
}  // namespace

void ChangeLeaguePopup::Reflect(Engine::Fields& fields) {
    fields.Field("leagueRoot", leagueRoot);
    fields.Field("leagueImage", leagueImage);
    fields.Field("newLeagueText", newLeagueText);
    fields.Field("currentLeagueText", currentLeagueText);
    fields.Field("leagueText", leagueText);
    fields.Field("tapToContinueText", tapToContinueText);
    fields.Field("continueButton", continueButton);
    fields.Field("additionalObjects", additionalObjects);
}

void ChangeLeaguePopup::OnCreated() {
    LeagueResultPopup::OnCreated();
    if (continueButton) continueSubscription = continueButton->Clicked.Add([this] { Hide(); });
}

void ChangeLeaguePopup::OnFirstFrame() {
    if (newLeagueText) newLeagueText->GetEntity().Activate(false);
    if (tapToContinueText) tapToContinueText->GetEntity().Activate(false);
    for (const Engine::Ref<Engine::Entity>& entity : additionalObjects)
        if (entity) entity->Activate(false);
    // Blocks taps until the end of Change, so the popup cannot be skipped through this button
    // halfway.
    if (continueButton) continueButton->SetInteractable(false);
    // The first league has none below it: its own badge stands for the previous one.
    ShowLeague(std::max(Global::LeaguesManager().CurrentLeagueNumber() - 1, 1));
    Engine::StartRoutine(*this, Change());
}

void ChangeLeaguePopup::ShowLeague(int number) {
    const LeaguesConfig& league = Global::LeaguesManager().GetLeagueConfig(number);
    if (leagueImage) {
        // A league without a loaded icon leaves the former picture in place.
        if (auto icon = league.Icon().Get()) leagueImage->SetSprite(std::move(icon));
    }
    if (leagueText) leagueText->SetKey(league.Title().ID());
}

Engine::Routine ChangeLeaguePopup::Change() {
    co_await Engine::WaitSeconds(FirstPause);
    // Kept from before the shrinking, because the later tween needs the original size to grow back
    // to.
    Engine::Vector3 badgeScale = leagueRoot ? leagueRoot->GetTransform().LocalScale() : Engine::Vector3{1, 1, 1};
    if (leagueRoot)
        Engine::Tween::Scale(leagueRoot->GetTransform(), Engine::Vector3{0, 0, badgeScale.z}, BadgeSeconds)
            .SetEase(Engine::EEase::InBack);
    co_await Engine::WaitSeconds(BadgeSeconds);
    // The badge has been scaled to zero by now, so the swap of texts and picture happens out of
    // sight.
    if (currentLeagueText) currentLeagueText->GetEntity().Activate(false);
    if (newLeagueText) newLeagueText->GetEntity().Activate(true);
    ShowLeague(Global::LeaguesManager().CurrentLeagueNumber());
    if (leagueRoot)
        Engine::Tween::Scale(leagueRoot->GetTransform(), badgeScale, BadgeSeconds).SetEase(Engine::EEase::OutBack);
    for (const Engine::Ref<Engine::Entity>& entity : additionalObjects)
        if (entity) GrowIntoView(*entity, AppearSeconds);
    // TapDelay counts from the start of the shrinking, of which BadgeSeconds have passed: 1.5 -
    // 0.5 leaves 1 second, so the tap text comes 3 seconds after the routine began.
    co_await Engine::WaitSeconds(TapDelay - BadgeSeconds);
    if (tapToContinueText) GrowIntoView(tapToContinueText->GetEntity(), AppearSeconds);
    if (continueButton) continueButton->SetInteractable(true);
}

}  // namespace Tarvolin::Leagues::UI
