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
#include "engine/routines/Wait.h"
#include "game/combat/Building.h"
#include "game/combat/Unit.h"
#include "game/core/Configs/BuildingsBank.h"
#include "game/core/EventBus.h"
#include "game/core/Global.h"
#include "game/debug/DebugUnitPlacer.h"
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
    fields.Field("attacker", attacker);
    fields.Field("attackers", attackers);
    fields.Field("attackInterval", attackInterval, {0.05f, 60});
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
    Engine::StartRoutine(*this, Fight(*battlefield));
}

Engine::Routine SiegeScene::Fight(Gameplay::Level& battlefield) {
    co_await Engine::WaitSeconds(SettleTime);
    EventBus::GameStarted.Raise();
    // The Level is this scene's own child, so it lives as long as this routine.
    for (int sent = 0; sent < attackers; ++sent) {
        Gameplay::Buildings::Building* source = battlefield.GetBuilding(Gameplay::EUnitTeam::Enemy);
        if (!source) co_return;  // logged when it was not raised
        Engine::Ref<Gameplay::Units::Unit> unit = DebugUnitPlacer::Place(
            attacker, Gameplay::EUnitTeam::Enemy, source->GetRandomSpawnPosition(Gameplay::Units::EUnitType::Melee),
            "Siege");
        if (!unit) co_return;  // logged; every further one would fail the same way
        // Past its first frame first, as a placed unit is when a fight starts.
        co_await Engine::NextFrame();
        if (unit) unit->Activate();
        co_await Engine::WaitSeconds(attackInterval);
    }
}

}  // namespace Tarvolin::Debug
