#pragma once
#include <string>

#include "engine/assets/JsonValue.h"
#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"
#include "game/combat/CombatComponentTypes.h"
#include "tests/support/EngineTest.h"

namespace Tarvolin::Testing {

/// The engine booted with the ground's component types, and entities built from template text.
class GroundTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Gameplay::CombatComponentTypes::Register();
    }

    static Engine::JsonValue Parse(const std::string& json) {
        std::string error;
        auto document = Engine::JsonValue::Parse(json, error);
        EXPECT_TRUE(document) << error;
        return document.value_or(Engine::JsonValue{});
    }

    static Engine::Entity& Spawn(const std::string& json) {
        auto authored = Engine::Template::FromJson(Parse(json), "Templates/Test.json");
        EXPECT_TRUE(authored);
        return Engine::Templates::Copy(*authored);
    }

    /// A ground as the level templates author it: the generator and its collider on "Ground", the road root "Road"
    /// and its shapes "Road/Main", "Road/Deep", "Road/Lip". `generator` holds extra fields of the generator.
    static std::string GroundJson(const std::string& generator) {
        return R"({"name": "Ground", "transform": {"position": [1, 2]},
          "components": [
            {"type": "GroundGenerator", "roadRoot": "Road", "roadShapes": ["Road/Main", "Road/Deep", "Road/Lip"],
             )" + generator + R"(},
            {"type": "PolygonCollider", "mode": "Outline"}],
          "children": [{"name": "Road", "children": [
            {"name": "Main", "transform": {"position": [0.5, 0]}, "components": [{"type": "SplineShape", "samplesPerSegment": 1}]},
            {"name": "Deep", "components": [{"type": "SplineShape", "fillColor": "#445566"}]},
            {"name": "Lip", "components": [{"type": "SplineShape"}]}]}]})";
    }
};

}  // namespace Tarvolin::Testing
