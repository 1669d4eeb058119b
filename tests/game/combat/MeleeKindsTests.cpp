#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/assets/JsonValue.h"
#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"
#include "game/combat/CombatComponentTypes.h"
#include "game/combat/DamageableBase.h"
#include "game/combat/Flamethrower.h"
#include "game/combat/Kamikaze.h"
#include "game/combat/Tank.h"
#include "game/core/Configs/UnitConfig.h"
#include "tests/game/core/GameCoreTest.h"

using Engine::Entity;
using Engine::Ref;
using Tarvolin::Gameplay::DamageableBase;
using Tarvolin::Gameplay::EUnitTeam;
using namespace Tarvolin::Gameplay::Units;

namespace {

constexpr float Y = 0;

/// Kinds of the test's own making on no ground (gravity off), and small still dummies to hit.
class MeleeKindsTest : public Tarvolin::Testing::GameCoreTest {
protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        Tarvolin::Gameplay::CombatComponentTypes::Register();
        config.emplace();
        std::string error;
        auto document = Engine::JsonValue::Parse(R"({"id": 1, "levelValues": [{"health": 100, "damage": 10}]})", error);
        ASSERT_TRUE(document && Engine::Fields::Read(*document, *config)) << error;
    }

    static Entity& Copy(const std::string& json) {
        std::string error;
        auto document = Engine::JsonValue::Parse(json, error);
        EXPECT_TRUE(document) << error;
        auto authored = Engine::Template::FromJson(*document, "Templates/Test.json");
        return Engine::Templates::Copy(*authored);
    }

    template <typename T>
    T& Spawn(const char* type, const std::string& fields) {
        T& unit = *Copy(std::string(R"({"name": "Fighter", "components": [
            {"type": "PhysicsBody", "mass": 1, "freezeRotation": true, "gravityScale": 0},
            {"type": "CapsuleCollider", "size": [0.5, 0.8]},
            {"type": "UnitAnimator"},
            {"type": ")") + type + R"(", "attackRange": 0.5, "attackCooldown": 1, "jumpProbability": 0, )" + fields +
                               R"(}],
            "children": [{"name": "S0", "components": [{"type": "UnitSkin"}, {"type": "Animator", "graph": "Animations/Units/Footman"},
                          {"type": "AnimationEventsInterceptor"}]}]})")
                        .Find<T>();
        unit.SetTeam(EUnitTeam::Player);
        unit.SetConfig(*config);
        return unit;
    }

    /// A still damageable, 0.1 across, centred at (x, y).
    static DamageableBase& Dummy(float x, float y, EUnitTeam team = EUnitTeam::Enemy) {
        Entity& entity = Copy(R"({"name": "Dummy", "transform": {"position": [)" + std::to_string(x) + ", " +
                              std::to_string(y) + R"(, 0]}, "components": [{"type": "BoxCollider", "size": [0.1, 0.1]},
                              {"type": "DamageableBase", "maxHealth": 1000}]})");
        auto& dummy = *entity.Find<DamageableBase>();
        dummy.SetTeam(team);
        return dummy;
    }

    static bool Hurt(const DamageableBase& dummy) { return dummy.CurrentHealth() < dummy.MaxHealth(); }

    std::optional<UnitConfig> config;
};

TEST_F(MeleeKindsTest, KamikazeExplodesAfterItsCountdownHurtingEnemiesOnlyAndGoes) {
    auto& kamikaze = Spawn<Kamikaze>("Kamikaze", R"("preExplosionTicksCount": 3, "preExplosionTicksDuration": 2,
                                                   "splashRadius": 1.5)");
    Ref<Entity> body = &kamikaze.GetEntity();
    EAttackType attack = kamikaze.AttackType();
    DamageableBase& enemy = Dummy(0.5f, Y);
    DamageableBase& ally = Dummy(-0.6f, Y, EUnitTeam::Player);
    Frames(1);
    kamikaze.Activate();
    // The first attack waits for one cooldown (1 s), the blast for the countdown (2 s) after it.
    Seconds(2.5f);
    ASSERT_TRUE(kamikaze.IsExploding());
    EXPECT_FALSE(Hurt(enemy)) << "the blast waits for the countdown";
    Seconds(1);
    EXPECT_FALSE(body);
    EXPECT_FLOAT_EQ(enemy.CurrentHealth(), enemy.MaxHealth() - enemy.CalculateDamage(attack, 10));
    EXPECT_FALSE(Hurt(ally));
}

TEST_F(MeleeKindsTest, KamikazeKilledDuringItsCountdownNeverExplodes) {
    auto& kamikaze = Spawn<Kamikaze>("Kamikaze", R"("preExplosionTicksCount": 3, "preExplosionTicksDuration": 2,
                                                   "splashRadius": 1.5)");
    DamageableBase& enemy = Dummy(0.5f, Y);
    Frames(1);
    kamikaze.Activate();
    Seconds(2.8f);
    ASSERT_TRUE(kamikaze.IsExploding());
    kamikaze.TakeDamage(EAttackType::Footman, 1e6f);
    Engine::Ref<Kamikaze> dead(&kamikaze);  // destroyed at the end of a frame of the wait below
    Seconds(1);
    EXPECT_TRUE(!dead || !dead->HasExploded());
    EXPECT_FALSE(Hurt(enemy));
}

struct ArcCase {
    const char* name;
    float degrees;
    bool burnt;
};

class FlameArcTest : public MeleeKindsTest, public testing::WithParamInterface<ArcCase> {};

TEST_P(FlameArcTest, AnEnemyIsBurntOnlyInsideHalfTheArcOffTheFacing) {
    auto& flamethrower = Spawn<Flamethrower>("Flamethrower", R"("flameArcAngle": 45, "attackRange": 1.1)");
    float radians = GetParam().degrees * 3.14159265f / 180;
    DamageableBase& near = Dummy(0.6f, Y);  // keeps the flamethrower attacking
    DamageableBase& aside = Dummy(0.9f * std::cos(radians), Y + 0.9f * std::sin(radians));
    Frames(1);
    flamethrower.Activate();
    Seconds(1.3f);
    ASSERT_TRUE(Hurt(near));
    EXPECT_EQ(Hurt(aside), GetParam().burnt);
}

INSTANTIATE_TEST_SUITE_P(Angles, FlameArcTest,
                         testing::Values(ArcCase{"TwentyDegreesIsBurnt", 20, true},
                                         ArcCase{"ThirtyDegreesIsSpared", 30, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MeleeKindsTest, TankSplashesAheadOfItsFacingButNotBehindIt) {
    auto& tank = Spawn<Tank>("Tank", R"("splashRadius": 1.5, "splashAngle": 90, "splashDamageMultiplier": 0.5)");
    DamageableBase& target = Dummy(0.4f, Y);
    DamageableBase& ahead = Dummy(1.4f, Y);
    DamageableBase& behind = Dummy(-0.4f, Y);
    Frames(1);
    tank.Activate();
    Seconds(1.6f);
    ASSERT_TRUE(Hurt(target));
    EXPECT_FLOAT_EQ(ahead.CurrentHealth(), ahead.MaxHealth() - ahead.CalculateDamage(tank.AttackType(), 5));
    EXPECT_FALSE(Hurt(behind));
}

}  // namespace
