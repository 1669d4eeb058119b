/*
 * Lets single melee units fight small motionless dummies and checks who gets hurt, when, and which
 * enemy is picked. The fixture reads one shared unit config, Spawn makes a player unit of a given
 * kind at the origin, and Dummy places a target with health to spare. Units do nothing of interest
 * until Activate, and their first attack comes one cooldown later, so the waits are worked out
 * from there. Where the order inside a frame matters, hooks on the frame loop strike at a chosen
 * stage.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "engine/assets/Fields.h"
#include "engine/assets/JsonValue.h"
#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "game/combat/BuildingPiece.h"
#include "game/combat/CombatComponentTypes.h"
#include "game/combat/DamageableBase.h"
#include "game/combat/Flamethrower.h"
#include "game/combat/Kamikaze.h"
#include "game/combat/Tank.h"
#include "game/core/Configs/UnitConfig.h"
#include "tests/game/core/GameCoreTest.h"
#include "tests/support/CaseName.h"

using Engine::Entity;
using Engine::Ref;
using Tarvolin::Gameplay::DamageableBase;
using Tarvolin::Gameplay::EUnitTeam;
using namespace Tarvolin::Gameplay::Units;

namespace {

// The height at which the units and their targets stand. With gravity off nothing falls away from
// it.
constexpr float Y = 0;

/// Kinds of the test's own making on no ground (gravity off), and small still dummies to hit.
class MeleeKindsTest : public Tarvolin::Testing::GameCoreTest {
protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        Tarvolin::Gameplay::CombatComponentTypes::Register();
        config.emplace();
        std::string error;
        // The damage of 10 set here is the number the expectations below start from, and the
        // health of 100 is far below the 1e6 used for killing blows.
        auto document = Engine::JsonValue::Parse(R"({"id": 1, "levelValues": [{"health": 100, "damage": 10}]})", error);
        // The && keeps a document that failed to parse from being dereferenced, and ASSERT ends
        // the setup there.
        ASSERT_TRUE(document && Engine::Fields::Read(*document, *config)) << error;
    }

    static Entity& Copy(const std::string& json) {
        std::string error;
        auto document = Engine::JsonValue::Parse(json, error);
        EXPECT_TRUE(document) << error;
        auto authored = Engine::Template::FromJson(*document, "Templates/Test.json");
        return Engine::Templates::Copy(*authored);
    }

    // `type` names the component in the JSON and T is what Find looks for, so T may be a base
    // class, as in Spawn<Unit>("Footman", ...). `fields` follows a trailing comma, so it must hold
    // at least one field. It comes after the defaults, which lets a test give a value such as
    // attackRange again.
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
        // Everything spawned here starts on the player's side, so a test that wants an enemy unit
        // changes the team afterwards.
        unit.SetTeam(EUnitTeam::Player);
        unit.SetConfig(*config);
        return unit;
    }

    /// A still damageable, 0.1 across, centred at (x, y).
    static DamageableBase& Dummy(float x, float y, EUnitTeam team = EUnitTeam::Enemy) {
        Entity& entity = Copy(R"({"name": "Dummy", "transform": {"position": [)" + std::to_string(x) + ", " +
                              std::to_string(y) + R"(, 0]}, "components": [{"type": "BoxCollider", "size": [0.1, 0.1]},
                              {"type": "DamageableBase", "maxHealth": 1000}]})");
        // A health of 1000 against hits based on 10 keeps a dummy alive, so its loss can still be
        // read after the fight.
        auto& dummy = *entity.Find<DamageableBase>();
        dummy.SetTeam(team);
        return dummy;
    }

    // Any loss counts, which serves the tests that ask who was hit and not how hard.
    static bool Hurt(const DamageableBase& dummy) { return dummy.CurrentHealth() < dummy.MaxHealth(); }

    std::optional<UnitConfig> config;
};

TEST_F(MeleeKindsTest, KamikazeExplodesAfterItsCountdownHurtingEnemiesOnlyAndGoes) {
    auto& kamikaze = Spawn<Kamikaze>("Kamikaze", R"("preExplosionTicksCount": 3, "preExplosionTicksDuration": 2,
                                                   "splashRadius": 1.5)");
    // The Ref turns false once the entity is destroyed, which is how the test sees the unit go.
    // The attack type is read now because the unit no longer exists when the damage is worked out.
    Ref<Entity> body = &kamikaze.GetEntity();
    EAttackType attack = kamikaze.AttackType();
    DamageableBase& enemy = Dummy(0.5f, Y);
    // At 0.6 the ally stands well inside the splash radius of 1.5, so only its team can spare it.
    DamageableBase& ally = Dummy(-0.6f, Y, EUnitTeam::Player);
    Frames(1);
    kamikaze.Activate();
    // The first attack waits for one cooldown (1 s), the blast for the countdown (2 s) after it.
    Seconds(2.5f);
    ASSERT_TRUE(kamikaze.IsExploding());
    EXPECT_FALSE(Hurt(enemy)) << "the blast waits for the countdown";
    // This reaches about 3.5 s after activation, past the blast due at 1 + 2 = 3 s.
    Seconds(1);
    EXPECT_FALSE(body);
    // The dummy works out its own loss from the attack type and the configured 10, so the check
    // holds whatever that type does to a plain damageable.
    EXPECT_FLOAT_EQ(enemy.CurrentHealth(), enemy.MaxHealth() - enemy.CalculateDamage(attack, 10));
    EXPECT_FALSE(Hurt(ally));
}

TEST_F(MeleeKindsTest, KamikazeKilledDuringItsCountdownNeverExplodes) {
    auto& kamikaze = Spawn<Kamikaze>("Kamikaze", R"("preExplosionTicksCount": 3, "preExplosionTicksDuration": 2,
                                                   "splashRadius": 1.5)");
    DamageableBase& enemy = Dummy(0.5f, Y);
    Frames(1);
    kamikaze.Activate();
    // The countdown starts about 1 s in and ends at about 3 s, so the kill lands roughly 0.2 s
    // before the blast.
    Seconds(2.8f);
    ASSERT_TRUE(kamikaze.IsExploding());
    kamikaze.TakeDamage(EAttackType::Footman, 1e6f);
    Engine::Ref<Kamikaze> dead(&kamikaze);  // destroyed at the end of a frame of the wait below
    // Runs to about 3.8 s, well past the moment the blast was due.
    Seconds(1);
    // Either the unit is already destroyed or it is still there and has not exploded. The Ref is
    // tested first, so a destroyed unit is not read.
    EXPECT_TRUE(!dead || !dead->HasExploded());
    EXPECT_FALSE(Hurt(enemy));
}

/// A one-tick countdown ending halfway through a frame, so the frame it ends in is never in doubt: the 31st after
/// the frame the attack starts in.
constexpr int FuseFrames = 31;
// (31 - 0.5) / 60 is about 0.508 s. Thirty frames make 0.5 s and thirty-one about 0.517 s, so the
// end falls midway between two frames and rounding cannot shift it to a neighbour.
constexpr float Fuse = (FuseFrames - 0.5f) / 60;  // the fixture runs 60 frames a second

struct FuseEndCase {
    const char* name;
    /// The stage of the frame the countdown ends in at which the killing hit lands: before or after routines.
    Engine::EFrameStage stage;
};

class KamikazeFuseEndTest : public MeleeKindsTest, public testing::WithParamInterface<FuseEndCase> {};

TEST_P(KamikazeFuseEndTest, KilledInTheFrameItsCountdownEndsItDiesWithoutExploding) {
    auto& kamikaze = Spawn<Kamikaze>("Kamikaze", R"("preExplosionTicksCount": 1, "preExplosionTicksDuration": )" +
                                                     std::to_string(Fuse) + R"(, "splashRadius": 1.5)");
    Ref<Kamikaze> keg = &kamikaze;
    DamageableBase& enemy = Dummy(0.5f, Y);
    Frames(1);
    kamikaze.Activate();
    // The frame in which the countdown was first seen running, with 0 meaning not yet. The strike
    // below is counted from it.
    uint64_t lit = 0;
    bool struck = false, diedOfTheHit = false;
    // Frames are counted rather than timed: early stages of a frame still read the previous frame's game time.
    int watch = Engine::FrameLoop::AddHook(Engine::EFrameStage::Tweens, [&] {
        if (keg && lit == 0 && keg->IsExploding()) lit = Engine::Time::FrameCount();
    });
    int strike = Engine::FrameLoop::AddHook(GetParam().stage, [&] {
        // Strikes once, in exactly the 31st frame after the countdown was seen. The Ref is checked
        // first because the hook keeps running after the unit is destroyed.
        if (!keg || struck || lit == 0 || Engine::Time::FrameCount() != lit + FuseFrames) return;
        struck = true;
        keg->TakeDamage(EAttackType::Footman, 1e6f);
        // Read at once, since the unit is gone by the time the test checks its results.
        diedOfTheHit = keg->HasDied();
    });
    // The cooldown of 1 s and the fuse of about 0.51 s end near 1.51 s, so this leaves time for
    // the body to be removed as well.
    Seconds(2.5f);
    // Both hooks hold references to locals of this test, so they must go before it returns. They
    // are removed ahead of the ASSERT, which would otherwise leave the function with them still
    // installed.
    Engine::FrameLoop::RemoveHook(watch);
    Engine::FrameLoop::RemoveHook(strike);
    ASSERT_TRUE(struck) << "the countdown never started";
    EXPECT_TRUE(diedOfTheHit);
    EXPECT_FALSE(keg);
    EXPECT_FALSE(Hurt(enemy)) << "a killed kamikaze exploded";
}

INSTANTIATE_TEST_SUITE_P(Orders, KamikazeFuseEndTest,
                         testing::Values(FuseEndCase{"HitBeforeTheCountdownResumes", Engine::EFrameStage::Input},
                                         FuseEndCase{"HitAfterTheCountdownResumes", Engine::EFrameStage::Tweens}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MeleeKindsTest, KamikazeExplodesOnceAndAHitAfterItsBlastIsNoSecondDeath) {
    auto& kamikaze = Spawn<Kamikaze>("Kamikaze", R"("preExplosionTicksCount": 1, "preExplosionTicksDuration": 0.5,
                                                   "splashRadius": 1.5)");
    Ref<Kamikaze> keg = &kamikaze;
    EAttackType attack = kamikaze.AttackType();
    DamageableBase& enemy = Dummy(0.5f, Y);
    Frames(1);
    kamikaze.Activate();
    bool struck = false, diedToo = false;
    // The last moment of the blast's frame, before the entity goes: a blow there must not become a death.
    int strike = Engine::FrameLoop::AddHook(Engine::EFrameStage::EndOfFrame, [&] {
        // Passes over each frame until the blast has happened, then strikes at the end of that
        // same frame while the unit still exists.
        if (!keg || struck || !keg->HasExploded()) return;
        struck = true;
        keg->TakeDamage(EAttackType::Footman, 1e6f);
        diedToo = keg->HasDied();
    });
    Seconds(3);
    Engine::FrameLoop::RemoveHook(strike);
    ASSERT_TRUE(struck) << "the kamikaze never exploded";
    EXPECT_FALSE(diedToo);
    EXPECT_FALSE(keg);
    // Exactly one hit's worth of damage is missing, so the blast went off once and the later blow
    // did not set off another.
    EXPECT_FLOAT_EQ(enemy.CurrentHealth(), enemy.MaxHealth() - enemy.CalculateDamage(attack, 10));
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
    // Places the dummy 0.9 away at the given angle, inside the range of 1.1, so only the angle
    // decides. Half of the 45 degree arc is 22.5: at 20 degrees the dummy is at about (0.85, 0.31)
    // and burns, at 30 degrees it is at about (0.78, 0.45) and does not.
    DamageableBase& aside = Dummy(0.9f * std::cos(radians), Y + 0.9f * std::sin(radians));
    Frames(1);
    flamethrower.Activate();
    // The first attack waits for the cooldown of 1 s, so this leaves about 0.3 s for the flame to
    // do its damage.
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
    // Beyond the attack range of 0.5, so it can only be hurt by the splash.
    DamageableBase& ahead = Dummy(1.4f, Y);
    // As far from the tank as the target but on the other side, so distance cannot be what spares
    // it.
    DamageableBase& behind = Dummy(-0.4f, Y);
    Frames(1);
    tank.Activate();
    Seconds(1.6f);
    ASSERT_TRUE(Hurt(target));
    // The 5 is the configured damage of 10 times the splash multiplier of 0.5.
    EXPECT_FLOAT_EQ(ahead.CurrentHealth(), ahead.MaxHealth() - ahead.CalculateDamage(tank.AttackType(), 5));
    EXPECT_FALSE(Hurt(behind));
}

/// Where the candidates stand, as distances ahead of the unit from its centre to theirs (a piece 0.1 across, enemy
/// footmen 0.5 across, standing still), and which one a melee unit picks: the enemy whose collider comes nearest,
/// a building piece as well as a unit.
struct TargetCase {
    const char* name;
    float piece;
    float nearUnit;
    float farUnit;
    const char* picked;  // "piece", "near" or "far"
};

// The order is the same by centres as by colliders. In the first case the piece's near edge is at
// 3 - 0.05 = 2.95 and the nearer footman's at 4 - 0.25 = 3.75.
const TargetCase TargetCases[] = {
    {"PieceAt3BeforeUnitsAt4And5", 3, 4, 5, "piece"},
    {"UnitAt2BeforePieceAt3", 3, 2, 5, "near"},
    {"NearerOfTwoUnitsBeforeAFarPiece", 6, 2, 3.5f, "near"},
};

// Each name serves both as the component type in the JSON and as the start of the test case's
// name.
const char* const MeleeKinds[] = {"Footman", "Spearman", "Kamikaze", "Paratrooper", "Tank", "Flamethrower"};

class MeleeTargetChoice : public MeleeKindsTest,
                          public testing::WithParamInterface<std::tuple<const char*, TargetCase>> {};

TEST_P(MeleeTargetChoice, PicksTheEnemyWhoseColliderIsNearest) {
    const auto& [kind, c] = GetParam();
    auto& fighter = Spawn<Unit>(kind, R"("jumpCooldown": 1)");
    Entity& piece = Copy(R"({"name": "Piece", "transform": {"position": [)" + std::to_string(c.piece) + R"(, 0, 0]},
        "components": [{"type": "BoxCollider", "size": [0.1, 0.1]},
                       {"type": "BuildingPiece", "upgradesParameters": [{"health": 100}]}]})");
    piece.Find<Tarvolin::Gameplay::Buildings::BuildingPiece>()->SetTeam(EUnitTeam::Enemy);
    // Turns a freshly spawned player footman into an enemy and moves it into place. It is never
    // activated.
    auto enemyAt = [&](float x) -> Unit& {
        auto& enemy = Spawn<Unit>("Footman", R"("jumpCooldown": 1)");
        enemy.SetTeam(EUnitTeam::Enemy);
        enemy.GetTransform().SetPosition({x, Y, 0});
        return enemy;
    };
    Unit& nearUnit = enemyAt(c.nearUnit);
    Unit& farUnit = enemyAt(c.farUnit);
    Frames(1);
    fighter.Activate();
    // Long enough to choose a target and well short of the first attack at 1 s, so nobody has been
    // hurt or removed yet.
    Seconds(0.1f);
    // `picked` is a C string, so it is wrapped in std::string to compare the text and not the
    // addresses.
    const DamageableBase* expected = std::string(c.picked) == "piece"  ? piece.Find<DamageableBase>()
                                     : std::string(c.picked) == "near" ? &nearUnit
                                                                       : &farUnit;
    EXPECT_EQ(fighter.CurrentTarget(), expected);
}

// Combine pairs each of the 6 kinds with each of the 3 placements, which makes 18 cases.
INSTANTIATE_TEST_SUITE_P(KindsAndPlaces, MeleeTargetChoice,
                         testing::Combine(testing::ValuesIn(MeleeKinds), testing::ValuesIn(TargetCases)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) +
                                    Tarvolin::Testing::ToCaseName(std::get<1>(info.param).name);
                         });

}  // namespace
