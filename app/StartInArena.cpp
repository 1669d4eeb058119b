#include "app/StartInArena.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/progress/PlayerProgress.h"

namespace Tarvolin::App {

bool StartInArena(int arena) {
    using Progress::PlayerProgress;
    if (!PlayerProgress::HasInstance()) {
        Engine::Log::Error("App", "--arena: no saved progress was loaded at start-up");
        return false;
    }
    PlayerProgress& progress = PlayerProgress::Instance();
    Meta::Arenas::ArenasManager& arenas = progress.ArenasData();
    for (int level = 0; level < arena; ++level) {
        arenas.UnlockNextArena(level);
        arenas.PurchaseAccessToArena(level);
    }
    if (!arenas.IsArenaUnlocked(arena - 1)) {
        Engine::Log::Error("App", fmt::format("--arena: the game has no arena {}", arena));
        return false;
    }
    progress.SetLevelNumber(arena - 1);
    // The first-match tutorial plays on an arena of its own and would take the place of the match asked for.
    if (!progress.IsMatchTutorialComplete()) progress.CompleteMatchTutorial();
    return true;
}

}  // namespace Tarvolin::App
