#pragma once
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/Fields.h"
#include "engine/assets/JsonValue.h"
#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"
#include "game/combat/CombatComponentTypes.h"
#include "game/combat/DamageableBase.h"
#include "game/combat/Unit.h"
#include "game/core/Configs/UnitConfig.h"
#include "tests/game/core/GameCoreTest.h"

namespace Tarvolin::Testing {

/// A small battlefield for ranged kinds and projectiles: a floor whose top is at GroundTop, fighters built from a
/// few lines of the test's own JSON, still dummies to hit, and projectiles copied from JSON text.
class RangedTest : public GameCoreTest {
protected:
    static constexpr float GroundTop = -4;
    static constexpr float StandingY = GroundTop + 0.4f;

    void SetUp() override {
        GameCoreTest::SetUp();
        Gameplay::CombatComponentTypes::Register();
        Copy(R"({"name": "Floor", "transform": {"position": [0, -6, 0]},
                 "components": [{"type": "BoxCollider", "size": [400, 4]}]})");
        std::string error;
        auto document = Engine::JsonValue::Parse(R"({"id": 1, "levelValues": [{"health": 100, "damage": 10}]})", error);
        EXPECT_TRUE(document) << error;
        EXPECT_TRUE(Engine::Fields::Read(*document, config));
    }

    static Engine::Entity& Copy(const std::string& json) {
        std::string error;
        auto document = Engine::JsonValue::Parse(json, error);
        EXPECT_TRUE(document) << error;
        auto authored = Engine::Template::FromJson(*document, "Templates/Test.json");
        EXPECT_TRUE(authored);
        return Engine::Templates::Copy(*authored);
    }

    /// A `type` fighter standing at `x`, set up as the spawner does (team, then configuration item). `fields` are
    /// its own authored fields, `children` extra children of its root (JSON, comma-separated).
    template <typename T>
    T& Spawn(const char* type, Gameplay::EUnitTeam team, float x, const std::string& fields = "",
             const std::string& children = "") {
        std::string json = R"({"name": ")" + std::string(type) + R"(", "transform": {"position": [)" +
                           std::to_string(x) + ", " + std::to_string(StandingY) + R"(, 0]}, "components": [
            {"type": "PhysicsBody", "mass": 1, "freezeRotation": true},
            {"type": "CapsuleCollider", "size": [0.5, 0.8]},
            {"type": "UnitAnimator"},
            {"type": ")" + type + R"(", "attackCooldown": 1)" + (fields.empty() ? "" : ", " + fields) + R"(}],
            "children": [{"name": "Base", "components": [{"type": "UnitSkin"},
                {"type": "Animator", "graph": "Animations/Units/Footman"}, {"type": "AnimationEventsInterceptor"}],
                "children": [{"name": "Body", "components": [{"type": "SpriteVisual"}]}]})" +
                           (children.empty() ? "" : ", " + children) + "]}";
        T& unit = *Copy(json).Find<T>();
        unit.SetTeam(team);
        unit.SetConfig(config);
        return unit;
    }

    /// A still damageable of `team`, 0.5 by 0.8, centred at (x, y): not a unit, so it stands for a building piece.
    Gameplay::DamageableBase& Dummy(float x, Gameplay::EUnitTeam team = Gameplay::EUnitTeam::Enemy,
                                    float y = StandingY) {
        Engine::Entity& entity = Copy(R"({"name": "Dummy", "transform": {"position": [)" + std::to_string(x) + ", " +
                                      std::to_string(y) + R"(, 0]},
            "components": [{"type": "BoxCollider", "size": [0.5, 0.8]},
                           {"type": "DamageableBase", "maxHealth": 100000}]})");
        auto& target = *entity.Find<Gameplay::DamageableBase>();
        target.SetTeam(team);
        return target;
    }

    /// The damage `target` has taken so far.
    static float Taken(const Gameplay::DamageableBase& target) { return target.MaxHealth() - target.CurrentHealth(); }

    Gameplay::Units::UnitConfig config;
};

}  // namespace Tarvolin::Testing
