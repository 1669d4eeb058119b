#include "game/debug/SiegeScene.h"

#include <filesystem>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/routines/Routines.h"
#include "game/core/Configs/BuildingsBank.h"
#include "game/core/EventBus.h"
#include "game/core/Global.h"
#include "game/match/Level.h"
#include "game/match/RoundController.h"

namespace Tarvolin::Debug {

namespace {
SiegeScene::Options requested;
}

void SiegeScene::SetOptions(Options options) { requested = std::move(options); }

void SiegeScene::Reflect(Engine::Fields& fields) {
    fields.Field("building", building);
    fields.Field("flatGround", flatGround);
    fields.Field("level", level);
}

int SiegeScene::FindBuilding(const std::string& name) {
    std::string known;
    for (const auto& item : Global::BuildingsBank().Items()) {
        if (item.Name() == name) return item.ID();
        known += (known.empty() ? "" : ", ") + item.Name();
    }
    Engine::Log::Error("Siege", fmt::format("no building named '{}' in BuildingsBank (there are: {})", name, known));
    return 0;
}

void SiegeScene::PlaceArena(int arena) {
    std::string path = fmt::format("Templates/Levels/Arena{}", arena);
    if (!std::filesystem::exists(Engine::Assets::Root() / (path + ".json"))) {
        Engine::Log::Warning("Siege", fmt::format("there is no arena {} ({}.json): the siege is on flat ground", arena,
                                                  path));
        return;
    }
    auto authored = Engine::Assets::Load<Engine::Template>(path);
    if (!authored) return;  // logged by Assets
    Engine::Templates::Copy(*authored);
    if (Engine::Entity* ground = flatGround.Get()) ground->Activate(false);
}

void SiegeScene::OnFirstFrame() {
    Gameplay::Level* battlefield = level ? level->Find<Gameplay::Level>() : nullptr;
    if (!battlefield) {
        Engine::Log::Error("Siege", fmt::format("the entity '{}' needs a 'level' with a Level on it", GetEntity().Name()));
        return;
    }
    if (requested.arena) PlaceArena(*requested.arena);
    int id = FindBuilding(requested.building.empty() ? building : requested.building);
    Flow::RoundController::PlayerBuildingID = id;
    Flow::RoundController::EnemyBuildingID = id;
    battlefield->CreateBuilding(Gameplay::EUnitTeam::Player, false);
    battlefield->CreateBuilding(Gameplay::EUnitTeam::Enemy, false);
    Engine::StartRoutine(*this, StartFightLater());
}

Engine::Routine SiegeScene::StartFightLater() {
    co_await Engine::WaitSeconds(SettleTime);
    EventBus::GameStarted.Raise();
}

}  // namespace Tarvolin::Debug
