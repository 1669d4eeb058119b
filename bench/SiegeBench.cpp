// A building of 40 pieces collapsing under the Siege scene's stand-in attack: every frame of it, from the first
// strike until no piece stands and the debris has faded. Goal: a whole collapse in well under its 10 s of game
// time at 60 frames per second, so the fall of a building never costs a phone a frame.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchSupport.h"
#include "engine/assets/JsonValue.h"
#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"
#include "engine/core/Scenes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/FrameLoop.h"
#include "game/combat/CombatComponentTypes.h"
#include "engine/core/Random.h"
#include "game/combat/Building.h"
#include "game/combat/BuildingPiece.h"
#include "game/match/Level.h"
#include "game/core/StaticRegistries.h"

namespace {
using namespace Engine;

constexpr int Columns = 5;
constexpr int Rows = 8;
constexpr int Frames = 60 * 10;

/// Forty 0.6 × 0.5 stone blocks in the authored look, each holding the one above it, with two fragments each.
std::string FortyPieces() {
    std::string sprites = R"(["Sprites/Buildings/Pieces/StoneBlock075x050L0D0.svg", "Sprites/Buildings/Pieces/StoneBlock075x050L0D1.svg", "Sprites/Buildings/Pieces/StoneBlock075x050L0D2.svg"])";
    std::string debris = R"(["Sprites/Buildings/Debris/StoneL0.svg"])";
    std::string json = R"({"name": "Tower", "components": [{"type": "Building"}], "children": [)";
    for (int i = 0; i < Columns * Rows; ++i) {
        int c = i % Columns, r = i / Columns;
        std::string above = r + 1 < Rows ? "[\"P" + std::to_string(i + Columns) + "\"]" : "[]";
        json += (i ? "," : "") + std::string(R"({"name": "P)") + std::to_string(i) + R"(", "transform": {"position": [)" +
                std::to_string(-1.2 + 0.6 * c) + "," + std::to_string(0.25 + 0.5 * r) +
                R"(]}, "components": [{"type": "BoxCollider", "size": [0.58, 0.48]}, {"type": "SpriteVisual"},
                {"type": "BuildingPiece", "armorType": "Fortified", "connectedPieces": )" + above +
                R"(, "upgradesParameters": [{"health": 60, "damagedSprites": )" + sprites + R"(}]}], "children": [)";
        for (int f = 0; f < 2; ++f)
            json += (f ? "," : "") + std::string(R"({"name": "D)") + std::to_string(f) +
                    R"(", "active": false, "transform": {"position": [)" + (f ? "0.15" : "-0.15") +
                    R"(, 0]}, "components": [{"type": "PhysicsBody", "mass": 0.3}, {"type": "BoxCollider", "size": [0.22, 0.22]},
                    {"type": "PhysicalPiece", "sprites": )" + debris + "}]}";
        json += "]}";
    }
    return json + "]}";
}

void BM_Siege(benchmark::State& state) {
    if (!Tarvolin::Bench::BootForBench(state, ELogLevel::Error)) return;
    Tarvolin::Gameplay::CombatComponentTypes::Register();
    std::string error;
    auto authored = Template::FromJson(*JsonValue::Parse(FortyPieces(), error), "Templates/Bench/Tower.json");
    for (auto _ : state) {
        state.PauseTiming();
        Scenes::Reset();
        Tarvolin::StaticRegistries::ClearAll();
        Entity& ground = Entity::Create("Ground");
        ground.GetTransform().SetPosition({0, -4.5f});
        ground.Add<BoxCollider>().SetSize({80, 1});
        auto& level = Entity::Create("Level").Add<Tarvolin::Gameplay::Level>();
        Entity& tower = Templates::Copy(*authored, &level.GetTransform());
        tower.GetTransform().SetPosition({-3.8f, -4, 0});
        auto& building = *tower.Find<Tarvolin::Gameplay::Buildings::Building>();
        building.SetTeam(Tarvolin::Gameplay::EUnitTeam::Player);
        state.ResumeTiming();
        // The stand-in's blows: one random standing piece every 0.2 s.
        for (int frame = 0; frame < Frames; ++frame) {
            if (frame % 12 == 0) {
                std::vector<Tarvolin::Gameplay::Buildings::BuildingPiece*> standing;
                for (const auto& piece : building.Pieces())
                    if (piece && !piece->IsDead()) standing.push_back(piece.Get());
                if (!standing.empty())
                    standing[size_t(Random::Range(0, int(standing.size())))]->TakeDamage(
                        Tarvolin::Gameplay::Units::EAttackType::Cannon, 40);
            }
            Tick(1.f / 60);
        }
    }
    Scenes::Reset();
    Shutdown();
}
}  // namespace

BENCHMARK(BM_Siege)->Unit(benchmark::kMillisecond);
