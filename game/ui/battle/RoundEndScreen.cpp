/*
 * Replays the loss of a life that the round flow has already subtracted, then decides where the
 * match goes. OnFirstFrame fills the window from LevelController's static state, and Proceed reads
 * the same state again to choose between ending the level and loading the next round. Both depend
 * on PreviousRoundLoser staying unchanged while the window is open.
 */
#include "game/ui/battle/RoundEndScreen.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "game/core/Global.h"
#include "game/flow/GameController.h"
#include "game/match/LevelController.h"
#include "game/match/RoundController.h"
#include "game/ui/battle/LivesCounter.h"
#include "game/ui/leagues/MemberContentUI.h"

namespace Tarvolin::UI {

namespace {

bool PlayerLostTheRound() { return Flow::RoundController::PreviousRoundLoser == Gameplay::EUnitTeam::Player; }

}  // namespace

void RoundEndScreen::Reflect(Engine::Fields& fields) {
    fields.Field("opponentContent", opponentContent);
    fields.Field("playerLives", playerLives);
    fields.Field("enemyLives", enemyLives);
}

void RoundEndScreen::OnFirstFrame() {
    if (opponentContent && Flow::LevelController::EnemyInfo) opponentContent->SetMember(*Flow::LevelController::EnemyInfo);
    bool playerLost = PlayerLostTheRound();
    LivesCounter* loser = playerLost ? playerLives.Get() : enemyLives.Get();
    // The loser's stored lives are already one lower, so 1 is added back for display before
    // ReduceHealth takes it away. If the player lost and has 1 life left, the counter starts at 2
    // and drops to 1, while the enemy's shows its stored value throughout.
    if (playerLives) playerLives->SetHealth(Flow::LevelController::PlayerLives + (playerLost ? 1 : 0));
    if (enemyLives) enemyLives->SetHealth(Flow::LevelController::EnemyLives + (playerLost ? 0 : 1));
    if (loser)
        loser->ReduceHealth();
    else
        Engine::Log::Error("RoundEndScreen", "the window has no lives counter for the round's loser");
}

void RoundEndScreen::Proceed() {
    if (proceeded) return;
    proceeded = true;
    bool playerLost = PlayerLostTheRound();
    // Tested on its own rather than as !playerLost: with no loser recorded both flags are false,
    // so the match cannot end here and the next round loads.
    bool enemyLost = Flow::RoundController::PreviousRoundLoser == Gameplay::EUnitTeam::Enemy;
    if ((enemyLost && Flow::LevelController::EnemyLives <= 0) || (playerLost && Flow::LevelController::PlayerLives <= 0)) {
        // enemyLost doubles as the result: it is true when the opponent ran out of lives and false
        // when the player did.
        if (auto* level = Flow::LevelController::Instance())
            level->FinishLevel(enemyLost);
        else
            Engine::Log::Error("RoundEndScreen", "no LevelController in the scene: the match cannot end");
        Hide();
        return;
    }
    if (auto* game = Global::GameController())
        game->LoadGameplayScene(nullptr);
    else
        Engine::Log::Error("RoundEndScreen", "no GameController: the next round cannot load");
}

}  // namespace Tarvolin::UI
