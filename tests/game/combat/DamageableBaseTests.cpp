#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/assets/ComponentTypes.h"
#include "engine/assets/JsonValue.h"
#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteVisual.h"
#include "game/combat/CombatComponentTypes.h"
#include "game/combat/DamageableBase.h"
#include "game/core/ComfortSettings.h"
#include "game/core/EventBus.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"
#include "game/core/ObjectsManager.h"
#include "game/match/LevelController.h"
#include "tests/game/core/GameCoreTest.h"

using Engine::Entity;
using Engine::Ref;
using Tarvolin::EventBus;
using Tarvolin::ObjectsManager;
using Tarvolin::Flow::LevelController;
using Tarvolin::Gameplay::DamageableBase;
using Tarvolin::Gameplay::EUnitTeam;
using Tarvolin::Gameplay::Units::EAttackType;
using MatchDifficulty = Tarvolin::Levels::LevelsParameters::MatchDifficultyParameters;

namespace {

/// Counts what a subclass sees of a death, so a second death is visible.
class CountingDamageable final : public DamageableBase {
public:
    int deaths = 0;
    [[nodiscard]] const char* TypeName() const override { return "TestCountingDamageable"; }

protected:
    void OnDie() override { ++deaths; }
};

class DamageableTest : public Tarvolin::Testing::GameCoreTest {
protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        Tarvolin::Gameplay::CombatComponentTypes::Register();
        Engine::ComponentTypes::Register<CountingDamageable>("TestCountingDamageable");
    }

    /// A unit-sized damageable with one sprite below it, past its first frame; `fields` are its authored fields.
    CountingDamageable& Spawn(const std::string& fields = R"("maxHealth": 100)", const char* name = "Target") {
        std::string json = std::string(R"({"name": ")") + name + R"(", "components": [
            {"type": "BoxCollider", "size": [0.5, 0.8]},
            {"type": "TestCountingDamageable", )" + fields + R"(}],
            "children": [{"name": "Skin", "components": [{"type": "SpriteVisual"}]}]})";
        std::string error;
        auto document = Engine::JsonValue::Parse(json, error);
        EXPECT_TRUE(document) << error;
        auto authored = Engine::Template::FromJson(*document, "Templates/Test.json");
        EXPECT_TRUE(authored);
        Entity& entity = Engine::Templates::Copy(*authored);
        Frames(1);
        return *entity.Find<CountingDamageable>();
    }

    static float Blend(const DamageableBase& damageable) {
        return damageable.GetEntity().FindBelow<Engine::SpriteVisual>()->GetMaterial().GetFloat(
            Engine::Material::HitEffectBlend);
    }

    static void StartMatch(float healthMultiplier) {
        MatchDifficulty difficulty;
        difficulty.Set(1, healthMultiplier);
        LevelController::MatchDifficultyParameters = difficulty;
    }
};

}  // namespace

TEST_F(DamageableTest, HitIsMultipliedByTheTableForItsArmour) {
    struct Case {
        const char* armor;
        EAttackType attack;
        float healthLeft;
    };
    const Case cases[] = {
        {"Tank", EAttackType::Fortified, 98},       // 0.2 × 10
        {"Kamikadze", EAttackType::Fortified, 96},  // 0.4 × 10
        {"Flamethrower", EAttackType::Tesla, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.armor);
        DamageableBase& target = Spawn(std::string(R"("maxHealth": 100, "armorType": ")") + c.armor + "\"");
        EXPECT_FLOAT_EQ(target.CalculateDamage(c.attack, 10), 100 - c.healthLeft) << "no side effects";
        EXPECT_EQ(target.CurrentHealth(), 100);
        target.TakeDamage(c.attack, 10);
        EXPECT_FLOAT_EQ(target.CurrentHealth(), c.healthLeft);
    }
}

TEST_F(DamageableTest, OnlyTheOpponentsHealthIsScaledByTheMatchMultiplier) {
    struct Case {
        EUnitTeam team;
        float expected;
    };
    const Case cases[] = {{EUnitTeam::Enemy, 150}, {EUnitTeam::Player, 100}, {EUnitTeam::Neutral, 100}};
    StartMatch(1.5f);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.team));
        DamageableBase& target = Spawn();
        target.SetTeam(c.team);
        target.SetHealth(100);
        EXPECT_FLOAT_EQ(target.MaxHealth(), c.expected);
        EXPECT_FLOAT_EQ(target.CurrentHealth(), c.expected);
    }
}

TEST_F(DamageableTest, OpponentHealthIsUnscaledWithNoMatchRunning) {
    LevelController::ClearProgress();
    DamageableBase& target = Spawn();
    target.SetTeam(EUnitTeam::Enemy);
    target.SetHealth(100);
    EXPECT_EQ(target.MaxHealth(), 100);
}

TEST_F(DamageableTest, HealthFractionIsNeverNaNEvenAtZeroMaximum) {
    struct Case {
        const char* name;
        float maxHealth;
        float healthMultiplier;
        float damage;
        float expected;
    };
    const Case cases[] = {
        {"AuthoredZero", 0, 1, 0, 0},
        {"ScaledToZero", 100, 0, 0, 0},
        {"Half", 100, 1, 50, 0.5f},
        {"BelowZeroReadsEmpty", 100, 1, 130, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartMatch(c.healthMultiplier);
        DamageableBase& target = Spawn();
        target.SetTeam(EUnitTeam::Enemy);
        target.SetHealth(c.maxHealth);
        target.TakeDamage(EAttackType::Archer, c.damage);  // Archer on Archer armour: 1.0
        EXPECT_FALSE(std::isnan(target.HealthFraction()));
        EXPECT_FLOAT_EQ(target.HealthFraction(), c.expected);
    }
}

TEST_F(DamageableTest, KillingHitKeepsNegativeHealthAndDiesOnceThenIgnoresHits) {
    CountingDamageable& target = Spawn();
    target.SetHealth(5);
    int damageTaken = 0;
    auto listening = target.OnDamageTaken.Add([&] { ++damageTaken; });

    target.TakeDamage(EAttackType::Archer, 8);
    EXPECT_EQ(target.CurrentHealth(), -3) << "health is not clamped";
    EXPECT_TRUE(target.IsDead());
    EXPECT_EQ(damageTaken, 1);
    EXPECT_EQ(target.deaths, 1);

    target.TakeDamage(EAttackType::Archer, 8);
    EXPECT_EQ(target.CurrentHealth(), -3);
    EXPECT_EQ(damageTaken, 1);
    EXPECT_EQ(target.deaths, 1);

    Ref<Entity> entity = &target.GetEntity();
    Frames(1);
    EXPECT_FALSE(entity) << "death destroys the entity at the end of the frame";
}

TEST_F(DamageableTest, DieRunsOnceWhenTwoKillsMeetBeforeTheDeferredDestroy) {
    CountingDamageable& target = Spawn();
    target.TakeDamage(EAttackType::Archer, 1000);
    target.Die();  // a second killer in the same frame: an explosion, the out-of-bounds check
    target.Die();
    EXPECT_EQ(target.deaths, 1);
    Frames(1);
    EXPECT_EQ(ObjectsManager<DamageableBase>::Amount(), 0);
}

TEST_F(DamageableTest, EveryDamageableAliveWhenTheFightEndsIgnoresLaterHits) {
    DamageableBase& first = Spawn(R"("maxHealth": 100)", "First");
    DamageableBase& second = Spawn(R"("maxHealth": 100)", "Second");
    EventBus::GameFinished.Raise();
    first.TakeDamage(EAttackType::Cannon, 1000);
    second.TakeDamage(EAttackType::Cannon, 10);
    EXPECT_TRUE(first.IsImmortal());
    EXPECT_EQ(first.CurrentHealth(), 100);
    EXPECT_EQ(second.CurrentHealth(), 100);
    EXPECT_FALSE(second.IsBlinking()) << "an ignored hit does not blink";

    DamageableBase& later = Spawn(R"("maxHealth": 100)", "Later");
    later.TakeDamage(EAttackType::Archer, 10);
    EXPECT_EQ(later.CurrentHealth(), 90) << "only those alive at that moment";
}

TEST_F(DamageableTest, SecondHitDuringABlinkDoesNotRestartIt) {
    float duration = Tarvolin::Global::GeneralParameters().BlinkOnHintDuration();
    DamageableBase& target = Spawn();
    target.TakeDamage(EAttackType::Archer, 1);
    EXPECT_TRUE(target.IsBlinking());
    Frames(1);
    float midway = Blend(target);
    ASSERT_GT(midway, 0);

    target.TakeDamage(EAttackType::Archer, 1);
    EXPECT_EQ(Blend(target), midway) << "a restart would have set the blend back to 0";

    Seconds(2 * duration);  // up and back down, counted from the first hit
    EXPECT_FALSE(target.IsBlinking());
    EXPECT_FLOAT_EQ(Blend(target), 0);
    target.TakeDamage(EAttackType::Archer, 1);
    EXPECT_TRUE(target.IsBlinking()) << "the next hit blinks again";
}

TEST_F(DamageableTest, BlinkWhoseSpriteWasDestroyedDoesNotBlockTheNext) {
    DamageableBase& target = Spawn();
    target.TakeDamage(EAttackType::Archer, 1);
    Engine::Destroy(&target.GetEntity().FindBelow<Engine::SpriteVisual>()->GetEntity());
    Frames(1);
    EXPECT_FALSE(target.IsBlinking());
    Engine::Entity& skin = Engine::Entity::Create("NewSkin", &target.GetTransform());
    skin.Add<Engine::SpriteVisual>();
    target.SetRenderers();
    target.TakeDamage(EAttackType::Archer, 1);
    EXPECT_TRUE(target.IsBlinking());
}

TEST_F(DamageableTest, RegistersFromItsFirstFrameUntilDestroyedAndStopsListening) {
    DamageableBase& target = Spawn();
    ASSERT_EQ(ObjectsManager<DamageableBase>::Amount(), 1);
    EXPECT_EQ(ObjectsManager<DamageableBase>::GetList()[0], &target);
    EXPECT_EQ(EventBus::GameFinished.Count(), 1u);

    Engine::Destroy(&target.GetEntity());
    Frames(1);
    EXPECT_EQ(ObjectsManager<DamageableBase>::Amount(), 0);
    EXPECT_EQ(EventBus::GameFinished.Count(), 0u);
}

TEST_F(DamageableTest, ColliderQueriesFallBackToThePositionWithAnErrorWhenThereIsNone) {
    Entity& bare = Entity::Create("Bare");
    bare.GetTransform().SetPosition({2, 3});
    DamageableBase& target = bare.Add<DamageableBase>();
    Frames(1);
    EXPECT_EQ(target.Col2D(), nullptr);
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Error, {"Bare", "no collider"}));
    Engine::Vector2 closest = target.GetClosestPointOnCollider({10, 3});
    EXPECT_EQ(closest.x, 2);
    EXPECT_EQ(closest.y, 3);
}

TEST_F(DamageableTest, ClosestPointLiesOnTheCollider) {
    DamageableBase& target = Spawn();  // 0.5 wide at the origin
    Engine::Vector2 closest = target.GetClosestPointOnCollider({10, 0});
    EXPECT_NEAR(closest.x, 0.25f, 0.02f);
    EXPECT_NEAR(closest.y, 0, 0.02f);
}

TEST_F(DamageableTest, IgnoresExactlyTheLayerOfItsOwnTeam) {
    struct Case {
        EUnitTeam team;
        const char* layer;
    };
    const Case cases[] = {{EUnitTeam::Player, "Player"}, {EUnitTeam::Enemy, "Enemy"}, {EUnitTeam::Neutral, "Enemy"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        DamageableBase& target = Spawn();
        target.SetTeam(c.team);
        target.IgnoreLayers();
        EXPECT_EQ(target.Col2D()->ExcludedLayers(), Engine::Layers::Mask(Engine::Layers::NameToIndex(c.layer)));
    }
}

TEST_F(DamageableTest, ReducedMotionShowsNoHitFlash) {
    Tarvolin::ComfortSettings::SetMotionReduced(true);
    DamageableBase& target = Spawn();
    target.TakeDamage(EAttackType::Archer, 1);
    EXPECT_FALSE(target.IsBlinking());
    Frames(3);
    EXPECT_EQ(Blend(target), 0);
    EXPECT_EQ(target.CurrentHealth(), 99) << "the hit itself still lands";
}
