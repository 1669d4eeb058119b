#pragma once
#include <memory>
#include <string>

#include "engine/assets/JsonValue.h"
#include "engine/assets/Template.h"

namespace Tarvolin::Bench {

/// A tower of forty 0.6 × 0.5 stone blocks in the authored look (five columns, eight rows, its root at the middle of
/// its foot), each holding the one above it, with two fragments each: heavier than any authored building, so the
/// benchmarks that fight around it measure the worst a match may see. Parsed from text here rather than authored,
/// so no match can pick it. Null when the text does not parse, which would be a fault of this function.
[[nodiscard]] inline std::shared_ptr<Engine::Template> FortyPieceTower() {
    constexpr int Columns = 5;
    constexpr int Rows = 8;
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
    json += "]}";
    std::string error;
    std::optional<Engine::JsonValue> document = Engine::JsonValue::Parse(json, error);
    return document ? Engine::Template::FromJson(*document, "Templates/Bench/Tower.json") : nullptr;
}

}  // namespace Tarvolin::Bench
