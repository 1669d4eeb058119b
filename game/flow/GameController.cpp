#include "game/flow/GameController.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "game/core/EventBus.h"
#include "game/core/Global.h"
#include "game/flow/TimeController.h"
#include "game/ui/lobby/LobbyScreen.h"
#include "game/flow/SceneLoader.h"
#include "game/ui/UIController.h"

namespace Tarvolin::Flow {
namespace {
/// What the freshly loaded gameplay scene shows. A match in progress or the first-match tutorial will continue here
/// (the level's load and start) once the match lifecycle exists; until then no level is ever in progress.
void EnterLoadedScene() {
    if (UI::UIController* ui = Global::UIController()) ui->ShowScreen<UI::LobbyScreen>();
    else Engine::Log::Error("GameController", "there is no UIController to show the lobby on");
    // The lobby's music starts here once the audio manager exists.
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
    // The match's state is cleared here (LevelController::ClearProgress) once the match lifecycle exists.
    LoadGameplayAndStart();
}

}  // namespace Tarvolin::Flow
