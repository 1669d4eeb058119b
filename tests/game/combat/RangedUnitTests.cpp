/*
 * Checks how archers, cannons, mages and teslas choose their targets and what their shots do to
 * them. Units are spawned from JSON through shared helpers, given a frame, then activated, and
 * their current target is read once a search has had time to run. Enemies are footmen that are
 * never activated, so the distances written in each test hold when the choice is made. Projectiles
 * are also tested on their own, and the cannon's salvo is checked as plain arithmetic without a
 * world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/SpriteVisual.h"
#include "game/combat/Archer.h"
#include "game/combat/Cannon.h"
#include "game/combat/ArrowProjectile.h"
#include "game/combat/Footman.h"
#include "game/combat/Mage.h"
#include "game/combat/MageProjectile.h"
#include "game/combat/TeslaCannon.h"
#include "tests/game/combat/RangedTest.h"
#include "tests/support/CaseName.h"

using Tarvolin::Gameplay::DamageableBase;
using Tarvolin::Gameplay::EUnitTeam;
using Tarvolin::Gameplay::Projectiles::ProjectileParameters;
using Tarvolin::Gameplay::Units::Archer;
using Tarvolin::Gameplay::Units::Footman;
using Tarvolin::Gameplay::Units::Unit;

namespace {

class RangedUnitTest : public Tarvolin::Testing::RangedTest {
protected:
    /// An archer that reaches 3 units, shooting the authored arrow, holding its arrow at "Held".
    Archer& SpawnArcher(EUnitTeam team, float x) {
        // The name in projectileVisualObject must match the extra child passed as the last
        // argument, since that text is how the archer refers to it.
        return Spawn<Archer>("Archer", team, x,
                             R"("attackRange": 3, "projectileTemplate": "Templates/Projectiles/Arrow",
                                "projectileVisualObject": "Held")",
                             R"({"name": "Held", "transform": {"position": [0.2, 0.1, 0]}})");
    }

    /// An enemy unit that stays where it is put (never activated).
    Footman& StandingEnemy(float x) { return Spawn<Footman>("Footman", EUnitTeam::Enemy, x); }
};

TEST_F(RangedUnitTest, ARangedUnitKeepsItsTargetUntilTheTargetIsDestroyed) {
    // The enemies are 4 and 4.6 away, beyond the reach of 3, so the archer has to pick its target
    // before it can shoot.
    Archer& archer = SpawnArcher(EUnitTeam::Player, -2);
    Footman& first = StandingEnemy(2);
    Footman& second = StandingEnemy(2.6f);
    Frames(1);
    archer.Activate();
    Frames(2);
    Unit* chosen = dynamic_cast<Unit*>(archer.CurrentTarget());
    // Either enemy is accepted as the first choice. The test is about keeping the choice, not
    // about which one it is.
    ASSERT_TRUE(chosen == &first || chosen == &second);
    Seconds(2);  // four more searches
    EXPECT_EQ(archer.CurrentTarget(), chosen);
    // The survivor is worked out before the destruction, after which `chosen` must not be used.
    Unit* other = chosen == &first ? static_cast<Unit*>(&second) : &first;
    Engine::DestroyNow(&chosen->GetEntity());
    // Four searches in 2 s means one every 0.5 s, so 0.6 s leaves room for the next one.
    Seconds(0.6f);
    EXPECT_EQ(archer.CurrentTarget(), other);
}

TEST_F(RangedUnitTest, WithOnlyBuildingPiecesLeftARangedUnitHasNoTargetAndStandsHeavy) {
    Archer& archer = SpawnArcher(EUnitTeam::Player, -2);
    Dummy(1);  // a non-unit damageable, as a building piece is
    Frames(1);
    archer.Activate();
    Seconds(1);
    EXPECT_EQ(archer.CurrentTarget(), nullptr);
    // The body was authored with a mass of 1, so this value must have been set by the unit itself.
    EXPECT_FLOAT_EQ(archer.Body()->Mass(), Unit::StandingMass);
    EXPECT_FALSE(archer.IsMoving());
}

TEST_F(RangedUnitTest, AnArcherInReachShootsArrowsThatHurtItsTarget) {
    // The enemy is 2.5 away, inside the reach of 3, so the archer can shoot from where it stands.
    Archer& archer = SpawnArcher(EUnitTeam::Player, -1.5f);
    Footman& enemy = StandingEnemy(1);
    Frames(1);
    archer.Activate();
    Seconds(4);
    EXPECT_GT(Taken(enemy), 0);
}

struct ArrowSpriteCase {
    const char* name;
    EUnitTeam archerTeam;
    const char* spriteName;
};

class ArrowSpriteTest : public RangedUnitTest, public ::testing::WithParamInterface<ArrowSpriteCase> {};

TEST_P(ArrowSpriteTest, TheOpponentsArrowsShowTheEnemySprite) {
    Archer& archer = SpawnArcher(GetParam().archerTeam, 0);
    Frames(1);
    // The projectile is asked for directly, so the test needs no enemy and no wait for an attack.
    ProjectileParameters parameters;
    parameters.TargetPoint = {3, StandingY, 0};
    Engine::Entity& arrow = archer.SpawnProjectile(&parameters)->GetEntity();
    auto* visual = arrow.FindBelow<Engine::SpriteVisual>();
    ASSERT_NE(visual, nullptr);
    ASSERT_NE(visual->GetSprite(), nullptr);
    // The sprite's name is searched for inside its path, so the folder and the extension don't
    // matter. A failure prints the whole path.
    EXPECT_NE(visual->GetSprite()->Path().find(GetParam().spriteName), std::string::npos) << visual->GetSprite()->Path();
}

INSTANTIATE_TEST_SUITE_P(Sides, ArrowSpriteTest,
                         ::testing::Values(ArrowSpriteCase{"Player", EUnitTeam::Player, "ArrowPlayer"},
                                           ArrowSpriteCase{"Enemy", EUnitTeam::Enemy, "ArrowEnemy"}),
                         Tarvolin::Testing::ByName{});

}  // namespace

namespace {

struct SalvoCase {
    const char* name;
    int projectilesCount;
    std::vector<float> angles;  // of the secondary bombs, with a spread of 20 degrees
};

// The salvo angles come from a static function, so this suite needs no world and no fixture.
class CannonSalvoTest : public ::testing::TestWithParam<SalvoCase> {};

TEST_P(CannonSalvoTest, SecondaryBombsFanOutAroundTheMainShot) {
    std::vector<float> angles = Tarvolin::Gameplay::Units::Cannon::SalvoAngles(GetParam().projectilesCount, 20);
    // The sizes must agree before the loop, which indexes the expected list by the actual one's
    // length.
    ASSERT_EQ(angles.size(), GetParam().angles.size());
    for (size_t i = 0; i < angles.size(); ++i) EXPECT_FLOAT_EQ(angles[i], GetParam().angles[i]) << i;
}

// Each list is one shorter than its count, because the main shot has no angle of its own. Two
// bombs spread from -20 to 20, a single one takes half the spread, 10. Three would be -20, 0 and
// 20, but the 0 becomes -10.
INSTANTIATE_TEST_SUITE_P(Counts, CannonSalvoTest,
                         ::testing::Values(SalvoCase{"One", 1, {}}, SalvoCase{"Two", 2, {10}},
                                           SalvoCase{"Three", 3, {-20, 20}},
                                           // The middle bomb would fly with the main shot; it takes half the one
                                           // before it.
                                           SalvoCase{"Four", 4, {-20, -10, 20}}),
                         Tarvolin::Testing::ByName{});

}  // namespace

namespace {

using Tarvolin::Gameplay::Projectiles::MageProjectile;
using Tarvolin::Gameplay::Projectiles::MageProjectileParameters;
using Tarvolin::Gameplay::Units::Mage;
using Tarvolin::Gameplay::Units::TeslaCannon;

class MageTest : public RangedUnitTest {
protected:
    // targetsCount is the one value that varies and comes last, so it can be appended to the text.
    Mage& SpawnMage(float x, int targetsCount) {
        return Spawn<Mage>("Mage", EUnitTeam::Player, x,
                           R"("attackRange": 20, "spellTemplate": "Templates/Projectiles/Spell",
                              "spellSpawnPoint": "Staff", "targetsSpreadRange": 1.2, "slowAmount": 0.4,
                              "slowDuration": 3, "targetsCount": )" + std::to_string(targetsCount),
                           R"({"name": "Staff", "transform": {"position": [0.3, 0.4, 0]}})");
    }

    /// A spell at `from` homing on `target`, for the Enemy side.
    static MageProjectile& Spell(Engine::Vector3 from, Unit& target) {
        // The body is kinematic and without gravity, so the spell's own script has to move it. The
        // sensor collider reports a touch without pushing the target.
        Engine::Entity& entity = Copy(R"({"name": "Spell", "transform": {"position": [)" + std::to_string(from.x) +
                                      ", " + std::to_string(from.y) + R"(, 0]}, "components": [
            {"type": "PhysicsBody", "bodyType": "Kinematic", "gravityScale": 0},
            {"type": "CircleCollider", "radius": 0.12, "sensor": true},
            {"type": "MageProjectile", "speed": 6, "rotationSpeed": 10, "maxLifeTime": 4}]})");
        MageProjectileParameters parameters;
        parameters.TargetUnit = &target;
        parameters.TargetTeam = EUnitTeam::Enemy;
        parameters.Damage = 10;
        parameters.SlowAmount = 0.4f;
        parameters.SlowDuration = 3;
        auto& spell = *entity.Find<MageProjectile>();
        spell.SetParameters(parameters);
        return spell;
    }
};

struct SpellCountCase {
    const char* name;
    int targetsCount;
    // This is the smaller of targetsCount and 3, the target plus its two neighbours: a count of 5
    // still gives 3 spells.
    int spells;  // with two enemies around the target and one far off
};

class MageSpellCountTest : public MageTest, public ::testing::WithParamInterface<SpellCountCase> {};

TEST_P(MageSpellCountTest, OneSpellGoesToTheTargetAndOneToEachClusteredEnemyUpToTargetsCount) {
    Mage& mage = SpawnMage(-3, GetParam().targetsCount);
    // The neighbours are 0.55 and 1.1 from the target, inside the range of 1.2, and the last enemy
    // is 5 away. Footmen are 0.5 wide, so a spacing of 0.55 keeps them from pushing each other.
    Footman& target = StandingEnemy(1);
    StandingEnemy(1.55f);
    StandingEnemy(2.1f);
    StandingEnemy(6);  // beyond targetsSpreadRange of the target
    Frames(1);
    mage.Activate();
    Frames(2);
    // The distances below are measured from x = 1, so the test can't go on with another target.
    ASSERT_EQ(mage.CurrentTarget(), &target);  // the nearest
    std::vector<Unit*> targets = mage.GetSpellTargets();
    ASSERT_EQ(static_cast<int>(targets.size()), GetParam().spells);
    EXPECT_EQ(targets.front(), &target);
    // Starts at 1 because the first entry is the target itself.
    for (size_t i = 1; i < targets.size(); ++i) EXPECT_LE(std::abs(targets[i]->Center().x - 1), 1.2f);
}

INSTANTIATE_TEST_SUITE_P(Counts, MageSpellCountTest,
                         ::testing::Values(SpellCountCase{"One", 1, 1}, SpellCountCase{"Three", 3, 3},
                                           SpellCountCase{"MoreThanAreNear", 5, 3}),
                         Tarvolin::Testing::ByName{});

TEST_F(MageTest, ASpellHurtsAndSlowsTheUnitItHits) {
    Footman& enemy = StandingEnemy(2);
    Frames(1);
    // The spell has about 3.2 units to cover at speed 6, roughly half a second. The 1.5 s wait
    // therefore covers the hit and still ends inside the slow of 3 s.
    Spell({-1, StandingY + 1, 0}, enemy);
    Seconds(1.5f);
    EXPECT_GT(Taken(enemy), 0);
    // A slow amount of 0.4 is taken off the full speed of 1, which leaves 0.6.
    EXPECT_FLOAT_EQ(enemy.SpeedModifier(), 0.6f);
}

TEST_F(MageTest, ASpellWhoseTargetIsDestroyedKeepsItsLastDirection) {
    Footman& enemy = StandingEnemy(4);
    Frames(1);
    // The enemy is about 6.3 units away, over a second at speed 6, so the spell is still in flight
    // when its target disappears.
    MageProjectile& spell = Spell({-2, StandingY + 2, 0}, enemy);
    Frames(3);
    // Direction and position are taken around the destruction, so what follows shows only the
    // flight without a target.
    Engine::Vector3 heading = spell.Direction();
    Engine::DestroyNow(&enemy.GetEntity());
    Engine::Vector3 before = spell.GetTransform().Position();
    Frames(10);
    EXPECT_EQ(spell.Direction(), heading);
    Engine::Vector3 moved = spell.GetTransform().Position() - before;
    // The cross product of the movement and the heading is 0 when they are parallel. The dot
    // product below then rules out flying backwards.
    EXPECT_NEAR(moved.x * heading.y - moved.y * heading.x, 0, 1e-4f);  // along the same line
    EXPECT_GT(moved.x * heading.x + moved.y * heading.y, 0);
}

class TeslaTest : public RangedUnitTest {
protected:
    TeslaCannon& SpawnTesla(float x) {
        // Two enemies count as neighbours for the chain within 0.3 of each other; the tests place
        // footmen on either side of that limit.
        return Spawn<TeslaCannon>("TeslaCannon", EUnitTeam::Player, x,
                                  R"("attackRange": 20, "chainTargetsCount": 3, "maxDistanceBetweenTargets": 0.3,
                                     "chainTemplate": "Templates/Projectiles/Lightning", "chainStartPoint": "Coil")",
                                  R"({"name": "Coil", "transform": {"position": [0, 0.5, 0]}})");
    }
};

TEST_F(TeslaTest, ItTargetsTheDensestClusterOfEnemyUnits) {
    TeslaCannon& tesla = SpawnTesla(-3);
    // This enemy is the nearest but stands alone. The pair further off has 0.05 between its edges,
    // within the limit of 0.3, so density has to win over nearness.
    StandingEnemy(0);
    Footman& packed = StandingEnemy(2);
    StandingEnemy(2.55f);  // touching the one before it
    Frames(1);
    tesla.Activate();
    Frames(2);
    EXPECT_EQ(tesla.CurrentTarget(), &packed);
}

TEST_F(TeslaTest, WithNoEnemyNearItsTargetTheChainHitsOnlyTheTarget) {
    // The enemies' edges are 1.0 apart, more than the 0.3 a chain can jump, although both are
    // within the attack range of 20.
    TeslaCannon& tesla = SpawnTesla(-3);
    Footman& alone = StandingEnemy(0);
    Footman& apart = StandingEnemy(1.5f);
    Frames(1);
    tesla.Activate();
    Seconds(1.5f);  // past the first cooldown
    ASSERT_NE(tesla.CurrentTarget(), nullptr);
    EXPECT_EQ(tesla.ChainTargets().size(), 1u);
    // Neither enemy has a neighbour, so the test accepts either as the target and works out which
    // one was struck.
    Footman& struck = tesla.CurrentTarget() == &alone ? alone : apart;
    Footman& spared = &struck == &alone ? apart : alone;
    EXPECT_GT(Taken(struck), 0);
    EXPECT_FLOAT_EQ(Taken(spared), 0);
}

}  // namespace
