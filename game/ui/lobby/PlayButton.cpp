#include "game/ui/lobby/PlayButton.h"

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/core/Global.h"
#include "game/match/LevelController.h"
#include "game/ui/UIController.h"
#include "game/ui/leagues/FindMatchScreen.h"
#include "game/ui/lobby/LobbyScreen.h"

namespace Tarvolin::Lobby {

namespace {
constexpr const char* playLogSource = "PlayButton";

/// The search's end with an opponent: the lobby closes and the first round begins.
void StartSearchedMatch() {
    Flow::LevelController* level = Flow::LevelController::Instance();
    if (!level) {
        Engine::Log::Error(playLogSource, "the LevelController is gone: the searched match cannot start");
        return;
    }
    if (UI::UIController* ui = Global::UIController()) ui->HideScreen<UI::LobbyScreen>();
    level->StartLevel();
}
}  // namespace

void PlayButton::Reflect(Engine::Fields& fields) { fields.Field("button", button); }

void PlayButton::OnCreated() {
    if (!button) button = GetEntity().Find<Engine::Button>();
    if (!button) {
        Engine::Log::Error(playLogSource, GetEntity().Name() + " has no Button: it starts nothing");
        return;
    }
    clickSubscription = button->Clicked.Add([this] { Play(); });
}

bool PlayButton::Play() {
    if (!Flow::LevelController::Instance()) {
        Engine::Log::Error(playLogSource, "the gameplay scene has no LevelController: no match starts");
        return false;
    }
    UI::UIController* ui = Global::UIController();
    // A second tap while a search runs or a match is under way starts nothing more.
    if (Flow::LevelController::IsLevelInProgress() || (ui && ui->GetScreen<Leagues::UI::FindMatchScreen>()))
        return false;
    auto search = std::make_shared<Leagues::UI::FindMatchScreen::Parameters>();
    search->StartGame = &StartSearchedMatch;
    // A cancelled search leaves the lobby as it was.
    search->Canceled = [] {};
    if (ui && ui->ShowScreen<Leagues::UI::FindMatchScreen>(search)) return true;
    // Without its window the search is skipped rather than leaving the Play button dead.
    Engine::Log::Error(playLogSource, "the match search cannot be shown: the match starts without it");
    if (!Leagues::UI::FindMatchScreen::PrepareMatch()) return false;
    StartSearchedMatch();
    return true;
}

}  // namespace Tarvolin::Lobby
