#include "game/debug/SiegeScene.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/routines/Routines.h"
#include "engine/routines/Wait.h"
#include "game/combat/Building.h"
#include "game/combat/Unit.h"
#include "game/core/EventBus.h"
#include "game/debug/DebugBattlefield.h"
#include "game/debug/DebugUnitPlacer.h"
#include "game/match/Level.h"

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

void SiegeScene::OnFirstFrame() {
    Gameplay::Level* battlefield = level ? level->Find<Gameplay::Level>() : nullptr;
    if (!battlefield) {
        Engine::Log::Error("Siege", fmt::format("the entity '{}' needs a 'level' with a Level on it", GetEntity().Name()));
        return;
    }
    if (requested.arena) DebugBattlefield::PlaceArena(*requested.arena, flatGround.Get(), "Siege");
    DebugBattlefield::RaiseBuildings(
        *battlefield, DebugBattlefield::FindBuilding(requested.building.empty() ? building : requested.building, "Siege"));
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
