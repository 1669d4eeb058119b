/*
 * Drives the battle overlay's countdown: a round text pops up and vanishes, then a fight text does
 * the same. OnCreated hides both, and StartCountdown works out the round, pops the first text,
 * waits and pops the second. Both go through Pop, whose tween sequence plays on its own while the
 * routine continues. Either text may be unset; the waits still run, so the countdown keeps its
 * length.
 */
#include "game/ui/battle/GameplayScreen.h"

#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/platform/Localization.h"
#include "engine/routines/Wait.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"
#include "game/match/LevelController.h"
#include "game/ui/battle/LivesCounter.h"

namespace Tarvolin::UI {

void GameplayScreen::Reflect(Engine::Fields& fields) {
    fields.Field("playerLivesCounter", playerLivesCounter);
    fields.Field("enemyLivesCounter", enemyLivesCounter);
    fields.Field("roundText", roundText);
    fields.Field("roundLocalizationID", roundLocalizationID);
    fields.Field("fightText", fightText);
}

void GameplayScreen::OnCreated() {
    UIScreenBase::OnCreated();
    if (roundText) roundText->GetEntity().Activate(false);
    if (fightText) fightText->GetEntity().Activate(false);
}

LivesCounter* GameplayScreen::PlayerLivesCounter() const { return playerLivesCounter.Get(); }
LivesCounter* GameplayScreen::EnemyLivesCounter() const { return enemyLivesCounter.Get(); }

namespace {

/// Grows the text from nothing to its scale over 0.5 s; 1.5 s after it appeared it shrinks away over 0.35 s and is
/// deactivated with its scale restored.
void Pop(Engine::Text& text) {
    Engine::Transform& transform = text.GetTransform();
    // Read before the scale is zeroed, because the final callback puts this value back for the
    // next Pop of the same text.
    Engine::Vector3 scale = transform.LocalScale();
    text.GetEntity().Activate(true);
    transform.SetLocalScale({0, 0, scale.z});
    Engine::Sequence sequence = Engine::Sequence::Create(text);
    sequence.Append(Engine::Tween::Scale(transform, scale, 0.5f).SetEase(Engine::EEase::OutBack));
    sequence.AppendInterval(1.0f);
    sequence.Append(Engine::Tween::Scale(transform, {0, 0, scale.z}, 0.35f).SetEase(Engine::EEase::InBack));
    Engine::Ref<Engine::Text> popped = &text;
    sequence.AppendCallback([popped, scale] {
        if (!popped) return;
        popped->GetEntity().Activate(false);
        popped->GetTransform().SetLocalScale(scale);
    });
}

}  // namespace

Engine::Routine GameplayScreen::StartCountdown() {
    // Each lost life adds one round: with 3 lives a side, the enemy on 2 and the player on 3, this
    // is 2 * 3 - 2 - 3 + 1 = 2.
    int round = 2 * Global::GeneralParameters().LivesCount() - Flow::LevelController::EnemyLives -
                Flow::LevelController::PlayerLives + 1;
    if (roundText) {
        roundText->SetFormat(roundLocalizationID.ID(), {std::to_string(round)});
        Pop(*roundText);
    }
    // The two waits add up to CountdownSeconds. The round text is gone after 0.5 + 1.0 + 0.35 =
    // 1.85 s, just before the fight text appears.
    co_await Engine::WaitSeconds(1.5f);
    co_await Engine::WaitSeconds(0.5f);
    // The fight starts while this still grows.
    if (fightText) Pop(*fightText);
}

}  // namespace Tarvolin::UI
