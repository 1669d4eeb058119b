#include <gtest/gtest.h>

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
        return Spawn<Archer>("Archer", team, x,
                             R"("attackRange": 3, "projectileTemplate": "Templates/Projectiles/Arrow",
                                "projectileVisualObject": "Held")",
                             R"({"name": "Held", "transform": {"position": [0.2, 0.1, 0]}})");
    }

    /// An enemy unit that stays where it is put (never activated).
    Footman& StandingEnemy(float x) { return Spawn<Footman>("Footman", EUnitTeam::Enemy, x); }
};

TEST_F(RangedUnitTest, ARangedUnitKeepsItsTargetUntilTheTargetIsDestroyed) {
    Archer& archer = SpawnArcher(EUnitTeam::Player, -2);
    Footman& first = StandingEnemy(2);
    Footman& second = StandingEnemy(2.6f);
    Frames(1);
    archer.Activate();
    Frames(2);
    Unit* chosen = dynamic_cast<Unit*>(archer.CurrentTarget());
    ASSERT_TRUE(chosen == &first || chosen == &second);
    Seconds(2);  // four more searches
    EXPECT_EQ(archer.CurrentTarget(), chosen);
    Unit* other = chosen == &first ? static_cast<Unit*>(&second) : &first;
    Engine::DestroyNow(&chosen->GetEntity());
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
    EXPECT_FLOAT_EQ(archer.Body()->Mass(), Unit::StandingMass);
    EXPECT_FALSE(archer.IsMoving());
}

TEST_F(RangedUnitTest, AnArcherInReachShootsArrowsThatHurtItsTarget) {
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
    ProjectileParameters parameters;
    parameters.TargetPoint = {3, StandingY, 0};
    Engine::Entity& arrow = archer.SpawnProjectile(&parameters)->GetEntity();
    auto* visual = arrow.FindBelow<Engine::SpriteVisual>();
    ASSERT_NE(visual, nullptr);
    ASSERT_NE(visual->GetSprite(), nullptr);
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

class CannonSalvoTest : public ::testing::TestWithParam<SalvoCase> {};

TEST_P(CannonSalvoTest, SecondaryBombsFanOutAroundTheMainShot) {
    std::vector<float> angles = Tarvolin::Gameplay::Units::Cannon::SalvoAngles(GetParam().projectilesCount, 20);
    ASSERT_EQ(angles.size(), GetParam().angles.size());
    for (size_t i = 0; i < angles.size(); ++i) EXPECT_FLOAT_EQ(angles[i], GetParam().angles[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(Counts, CannonSalvoTest,
                         ::testing::Values(SalvoCase{"One", 1, {}}, SalvoCase{"Two", 2, {10}},
                                           SalvoCase{"Three", 3, {-20, 20}},
                                           // The middle bomb would fly with the main shot; it takes half the one
                                           // before it.
                                           SalvoCase{"Four", 4, {-20, -10, 20}}),
                         Tarvolin::Testing::ByName{});

}  // namespace
