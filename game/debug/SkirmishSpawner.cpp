#include "game/debug/SkirmishSpawner.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Routines.h"
#include "engine/routines/Wait.h"
#include "engine/time/Time.h"
#include "engine/physics/Collider.h"
#include "game/combat/Building.h"
#include "game/combat/BuildingPiece.h"
#include "game/combat/Unit.h"
#include "game/core/Configs/CardsBank.h"
#include "game/core/EventBus.h"
#include "game/debug/DebugBattlefield.h"
#include "game/debug/DebugUnitPlacer.h"
#include "game/match/Level.h"

namespace Tarvolin::Debug {
namespace {

/// Half the height of a unit's capsule: where its centre sits above the ground.
constexpr float UnitHalfHeight = 0.4f;
/// Half a unit's width and a little room: how far the ranks stay from a building's nearest piece.
constexpr float BuildingClearance = 0.4f;
/// An arena's ground is not flat: the units start this much higher and fall the rest of the way.
constexpr float ArenaDrop = 0.3f;

/// How many units `kind`'s UnitSpawn card places in a match (the first such card, in authored order); none when
/// CardsBank is missing or has no spawn card for the kind.
std::optional<int> SpawnCardUnits(const Gameplay::Units::UnitID& kind) {
    const Meta::Cards::CardsBank* cards = Meta::Cards::CardsBank::Instance();
    if (!cards) return std::nullopt;
    for (const Meta::Cards::CardConfig& card : cards->Items())
        if (card.CardType() == Meta::Cards::ECardType::UnitSpawn && card.UnitID() == kind) return card.UnitsCount();
    return std::nullopt;
}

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
    fields.Field("timeLimit", timeLimit, {1, 3600});
    fields.Field("flatGround", flatGround);
    fields.Field("level", level);
    fields.Field("building", building);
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

void SkirmishSpawner::SetKinds(Gameplay::EUnitTeam team, std::vector<Gameplay::Units::UnitID> kinds) {
    (team == Gameplay::EUnitTeam::Player ? playerKinds : enemyKinds) = std::move(kinds);
}

void SkirmishSpawner::SetBuildings(Gameplay::Buildings::Building* player, Gameplay::Buildings::Building* enemy) {
    playerBuilding = player;
    enemyBuilding = enemy;
}

void SkirmishSpawner::OnFirstFrame() {
    auto lineup = [&](Gameplay::EUnitTeam team) {
        const auto& kinds = team == Gameplay::EUnitTeam::Player ? playerKinds : enemyKinds;
        return Lineup(kinds.empty() ? std::vector{unit} : kinds);
    };
    auto playerLineup = lineup(Gameplay::EUnitTeam::Player);
    auto enemyLineup = lineup(Gameplay::EUnitTeam::Enemy);
    if (!playerLineup || !enemyLineup) {
        // A fight of a guessed size would be compared with real ones; ending without a result makes scripts say so.
        decided = failed = true;
        return;
    }
    Gameplay::Level* battlefield = arena ? PlaceArena() : nullptr;
    auto home = [&](Gameplay::EUnitTeam team) {
        if (battlefield) return battlefield->GetBuilding(team);
        return (team == Gameplay::EUnitTeam::Player ? playerBuilding : enemyBuilding).Get();
    };
    auto place = [&](Gameplay::EUnitTeam team) {
        PlaceSide(team, team == Gameplay::EUnitTeam::Player ? *playerLineup : *enemyLineup, home(team));
    };
    // Units act in the order they were placed, so between equals the side placed first strikes first every frame
    // and wins every mirror match. Which side that is alternates with the seed: a table over consecutive seeds
    // gives each side the first move equally often.
    bool playerFirst = Engine::Random::CurrentSeed() % 2 == 1;
    place(playerFirst ? Gameplay::EUnitTeam::Player : Gameplay::EUnitTeam::Enemy);
    place(playerFirst ? Gameplay::EUnitTeam::Enemy : Gameplay::EUnitTeam::Player);
    Engine::StartRoutine(*this, Fight(home(Gameplay::EUnitTeam::Player) || home(Gameplay::EUnitTeam::Enemy)));
}

std::optional<std::vector<Gameplay::Units::UnitID>> SkirmishSpawner::Lineup(
    const std::vector<Gameplay::Units::UnitID>& kinds) const {
    std::vector<int> counts;
    for (const Gameplay::Units::UnitID& kind : kinds) {
        std::optional<int> count = unitsFromCards ? SpawnCardUnits(kind) : unitsPerSide;
        if (!count) {
            Engine::Log::Error("Skirmish", fmt::format("unit {} has no UnitSpawn card in CardsBank to count its units "
                                                       "by; the fight does not start",
                                                       kind.ID()));
            return std::nullopt;
        }
        counts.push_back(*count);
    }
    std::vector<Gameplay::Units::UnitID> lineup;
    int most = counts.empty() ? 0 : std::ranges::max(counts);
    for (int round = 0; round < most; ++round)
        for (size_t i = 0; i < kinds.size(); ++i)
            if (counts[i] > round) lineup.push_back(kinds[i]);
    return lineup;
}

Gameplay::Level* SkirmishSpawner::PlaceArena() {
    Gameplay::Level* battlefield = level ? level->Find<Gameplay::Level>() : nullptr;
    if (!battlefield) {
        Engine::Log::Error("Skirmish", fmt::format("the entity '{}' needs a 'level' with a Level on it to stand on an "
                                                   "arena; the fight is on flat ground",
                                                   GetEntity().Name()));
        return nullptr;
    }
    if (!DebugBattlefield::PlaceArena(*arena, flatGround.Get(), "Skirmish")) return nullptr;
    DebugBattlefield::RaiseBuildings(*battlefield, DebugBattlefield::FindBuilding(building, "Skirmish"));
    return battlefield;
}

Engine::Vector3 SkirmishSpawner::RankPosition(Gameplay::EUnitTeam team, int i, int perRank, float lift) const {
    float side = team == Gameplay::EUnitTeam::Player ? -1.f : 1.f;
    return {side * (frontX + float(i % perRank) * spacing),
            groundY + UnitHalfHeight + lift + float(i / perRank) * rankHeight, 0};
}

int SkirmishSpawner::ColumnsBefore(const Gameplay::Buildings::Building& home) const {
    float nearest = std::numeric_limits<float>::infinity();
    for (const auto& piece : home.Pieces())
        if (const Engine::Collider* collider = piece ? piece->Col2D() : nullptr) {
            Engine::BoundingBox bounds = collider->Bounds();
            nearest = std::min({nearest, std::abs(bounds.min.x), std::abs(bounds.max.x)});
        }
    float room = nearest - BuildingClearance - frontX;
    return std::clamp(room < 0 ? 1 : int(room / spacing) + 1, 1, columns);
}

void SkirmishSpawner::PlaceSide(Gameplay::EUnitTeam team, const std::vector<Gameplay::Units::UnitID>& lineup,
                                const Gameplay::Buildings::Building* home) {
    // Units of one side collide with each other, so no two may start overlapping: between the buildings the ranks
    // stop short of the nearest piece and grow upward instead.
    int perRank = home ? ColumnsBefore(*home) : columns;
    float lift = home ? ArenaDrop : 0;
    for (size_t i = 0; i < lineup.size(); ++i) {
        Gameplay::Units::Unit* fighter = DebugUnitPlacer::Place(
            lineup[i], team, RankPosition(team, static_cast<int>(i), perRank, lift), "Skirmish");
        if (!fighter) return;  // logged; every further copy would fail the same way
        placed.emplace_back(fighter);
    }
}

int SkirmishSpawner::UnitsLeft(Gameplay::EUnitTeam team) const {
    int left = 0;
    for (const Gameplay::Units::Unit* fighter : Units())
        if (fighter->Team() == team && !fighter->IsDead()) ++left;
    return left;
}

Engine::Routine SkirmishSpawner::Fight(bool buildingsStand) {
    co_await Engine::WaitSeconds(activateDelay);
    // The front walls go and the pieces take their own friction only once the buildings have settled.
    if (buildingsStand) EventBus::GameStarted.Raise();
    for (Gameplay::Units::Unit* fighter : Units()) fighter->Activate();
    double start = Engine::Time::TimeSinceStart();
    while (true) {
        co_await Engine::NextFrame();
        int player = UnitsLeft(Gameplay::EUnitTeam::Player);
        int enemy = UnitsLeft(Gameplay::EUnitTeam::Enemy);
        double seconds = Engine::Time::TimeSinceStart() - start;
        if (player > 0 && enemy > 0 && seconds < timeLimit) continue;
        const char* winner = player > 0 && enemy == 0 ? "Player" : enemy > 0 && player == 0 ? "Enemy" : "none";
        Engine::Log::Info("Skirmish", fmt::format("skirmish result: winner={} seconds={:.2f} player={} enemy={}",
                                                  winner, seconds, player, enemy));
        decided = true;
        co_return;
    }
}

}  // namespace Tarvolin::Debug
