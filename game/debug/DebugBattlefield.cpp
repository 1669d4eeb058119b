/*
 * Gives developer scenes a match's ground and buildings in separate steps. A caller can place the
 * arena, look up a building's identifier by name, then raise that building for both teams. The
 * first two log their failures under the caller's scene name and report them through the return
 * value.
 */
#include "game/debug/DebugBattlefield.h"

#include <filesystem>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "game/core/Configs/BuildingsBank.h"
#include "game/core/Global.h"
#include "game/match/Level.h"
#include "game/match/RoundController.h"

namespace Tarvolin::Debug {

bool DebugBattlefield::PlaceArena(int arena, Engine::Entity* flatGround, std::string_view scene) {
    std::string path = fmt::format("Templates/Levels/Arena{}", arena);
    // Looking for the file first turns a missing arena into a warning that names the fallback,
    // before the loader is asked for it.
    if (!std::filesystem::exists(Engine::Assets::Root() / (path + ".json"))) {
        Engine::Log::Warning(scene, fmt::format("there is no arena {} ({}.json): the fight is on flat "
                                                             "ground",
                                                             arena, path));
        return false;
    }
    auto authored = Engine::Assets::Load<Engine::Template>(path);
    if (!authored) return false;  // logged by Assets
    Engine::Templates::Copy(*authored);
    // The flat ground goes last, so both failure returns above leave the scene with something to
    // stand on.
    if (flatGround) flatGround->Activate(false);
    return true;
}

int DebugBattlefield::FindBuilding(const std::string& name, std::string_view scene) {
    std::string known;
    for (const auto& item : Global::BuildingsBank().Items()) {
        if (item.Name() == name) return item.ID();
        known += (known.empty() ? "" : ", ") + item.Name();
    }
    Engine::Log::Error(scene,
                       fmt::format("no building named '{}' in BuildingsBank (there are: {})", name, known));
    return 0;
}

void DebugBattlefield::RaiseBuildings(Gameplay::Level& level, int buildingID) {
    // CreateBuilding is told only the team, so the identifiers have to be in RoundController's
    // statics before the calls below. They stay set afterwards.
    Flow::RoundController::PlayerBuildingID = buildingID;
    Flow::RoundController::EnemyBuildingID = buildingID;
    level.CreateBuilding(Gameplay::EUnitTeam::Player, false);
    level.CreateBuilding(Gameplay::EUnitTeam::Enemy, false);
}

}  // namespace Tarvolin::Debug
