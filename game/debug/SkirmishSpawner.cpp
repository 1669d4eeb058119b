#include "game/debug/SkirmishSpawner.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Routines.h"
#include "engine/routines/Wait.h"
#include "game/combat/Unit.h"

namespace Tarvolin::Debug {
namespace {

/// Half the height of a unit's capsule: where its centre sits above the ground.
constexpr float UnitHalfHeight = 0.4f;

}  // namespace

void SkirmishSpawner::Reflect(Engine::Fields& fields) {
    fields.Field("unit", unit);
    fields.Field("unitsPerSide", unitsPerSide);
    fields.Field("columns", columns);
    fields.Field("spacing", spacing, {0.1f, 10});
    fields.Field("rankHeight", rankHeight, {0.1f, 10});
    fields.Field("frontX", frontX, {0, 100});
    fields.Field("groundY", groundY);
    fields.Field("activateDelay", activateDelay, {0, 60});
    if (fields.IsReading() && columns < 1) {
        fields.Warning(fmt::format("columns = {} leaves no room for a unit; using 1", columns));
        columns = 1;
    }
}

std::vector<Gameplay::Units::Unit*> SkirmishSpawner::Units() const {
    std::vector<Gameplay::Units::Unit*> alive;
    for (const Engine::Ref<Gameplay::Units::Unit>& each : placed)
        if (each) alive.push_back(each.Get());
    return alive;
}

void SkirmishSpawner::OnFirstFrame() {
    PlaceSide(Gameplay::EUnitTeam::Player);
    PlaceSide(Gameplay::EUnitTeam::Enemy);
    Engine::StartRoutine(*this, ActivateLater());
}

void SkirmishSpawner::PlaceSide(Gameplay::EUnitTeam team) {
    const Gameplay::Units::UnitID& kind = team == Gameplay::EUnitTeam::Enemy && enemyUnit ? *enemyUnit : unit;
    const Gameplay::Units::UnitConfig* config = kind.Item();
    std::shared_ptr<Engine::Template> source = config ? config->Template().Get() : nullptr;
    if (!source) {
        Engine::Log::Error("Skirmish", fmt::format("unit {} has no configuration item or template; nothing is placed",
                                                   kind.ID()));
        return;
    }
    float side = team == Gameplay::EUnitTeam::Player ? -1.f : 1.f;
    for (int i = 0; i < unitsPerSide; ++i) {
        Engine::Vector3 position{side * (frontX + float(i % columns) * spacing),
                                 groundY + UnitHalfHeight + float(i / columns) * rankHeight, 0};
        Engine::Entity& copy = Engine::Templates::Copy(*source);
        copy.GetTransform().SetPosition(position);
        auto* fighter = copy.Find<Gameplay::Units::Unit>();
        if (!fighter) {
            Engine::Log::Error("Skirmish", fmt::format("{} has no Unit on its root", source->Name()));
            Engine::Destroy(&copy);
            return;
        }
        // The spawner's order: the team first, since health and damage depend on it.
        fighter->SetTeam(team);
        fighter->SetConfig(*config);
        placed.emplace_back(fighter);
    }
}

Engine::Routine SkirmishSpawner::ActivateLater() {
    co_await Engine::WaitSeconds(activateDelay);
    for (Gameplay::Units::Unit* fighter : Units()) fighter->Activate();
}

}  // namespace Tarvolin::Debug
