#include "game/flow/GameController.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "game/core/EventBus.h"
#include "game/core/Global.h"
#include "game/flow/SceneLoader.h"
#include "game/flow/TimeController.h"
#include "game/match/LevelController.h"
#include "game/match/TutorialController.h"
#include "game/ui/UIController.h"
#include "game/ui/lobby/LobbyScreen.h"
#include "game/fx/AudioManager.h"

namespace Tarvolin::Flow {
namespace {
/// A match in progress goes on in the fresh scene: its arena is placed and its next round starts; a player who has
/// not finished the first-match tutorial begins it the same way. False when there is neither, or when the arena
/// cannot be placed: that match is then forgotten (the failure is logged by LoadLevel), so the player lands in the
/// lobby instead of a round without a battlefield.
bool ContinueMatch() {
    if (!LevelController::IsLevelInProgress() && !Gameplay::TutorialController::IsMatchTutorialActive()) return false;
    LevelController* level = LevelController::Instance();
    if (level && level->LoadLevel()) {
        level->StartLevel();
        return true;
    }
    if (!level) Engine::Log::Error("GameController", "the gameplay scene has no LevelController: the match is left");
    LevelController::ClearProgress();
    return false;
}

/// What the freshly loaded gameplay scene shows: the match in progress or the first-match tutorial, otherwise the
/// lobby.
void EnterLoadedScene() {
    if (ContinueMatch()) return;
    if (UI::UIController* ui = Global::UIController()) ui->ShowScreen<UI::LobbyScreen>();
    else Engine::Log::Error("GameController", "there is no UIController to show the lobby on");
    if (AudioManager* audio = Global::AudioManager()) audio->PlayMainMusic();
}
}  // namespace

void GameController::OnCreated() {
    StaticSceneService::OnCreated();
    gameInitializedSubscription = EventBus::GameInitialized.Add([this] { LoadGameplayAndStart(); });
}

void GameController::Reflect(Engine::Fields& fields) { fields.Field("gameplayScene", gameplayScene); }

void GameController::LoadGameplayAndStart() {
    LoadGameplayScene([] { System::TimeController::ChangeTimeScale(1); });
}

void GameController::LoadGameplayScene(Callback onFinish) {
    Engine::Log::Info("GameController", "Loading gameplay scene...");
    Scenes::SceneLoader::LoadScene(
        gameplayScene,
        [onFinish = std::move(onFinish)] {
            EnterLoadedScene();
            if (onFinish) onFinish();
        },
        nullptr);
}

void GameController::LeaveLevel() {
    LevelController::ClearProgress();
    LoadGameplayAndStart();
}

}  // namespace Tarvolin::Flow
