#include "game/ui/lobby/PlayButton.h"

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/core/Global.h"
#include "game/match/LevelController.h"
#include "game/ui/UIController.h"
#include "game/ui/lobby/LobbyScreen.h"

namespace Tarvolin::Lobby {

void PlayButton::Reflect(Engine::Fields& fields) { fields.Field("button", button); }

void PlayButton::OnCreated() {
    if (!button) button = GetEntity().Find<Engine::Button>();
    if (!button) {
        Engine::Log::Error("PlayButton", GetEntity().Name() + " has no Button: it starts nothing");
        return;
    }
    clickSubscription = button->Clicked.Add([this] { Play(); });
}

bool PlayButton::Play() {
    Flow::LevelController* level = Flow::LevelController::Instance();
    if (!level) {
        Engine::Log::Error("PlayButton", "the gameplay scene has no LevelController: no match starts");
        return false;
    }
    // A match already running (a second tap in the same frame) is not started again.
    if (Flow::LevelController::IsLevelInProgress() || !level->LoadLevel()) return false;
    if (UI::UIController* ui = Global::UIController()) ui->HideScreen<UI::LobbyScreen>();
    level->StartLevel();
    return true;
}

}  // namespace Tarvolin::Lobby
