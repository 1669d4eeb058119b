/*
 * Builds projectiles from JSON text, gives them parameters, lets simulated time run and checks how
 * they fly, whom they hurt and when they are spent. Most tests follow one path: place still
 * targets, copy the projectile into the world, aim it before its first frame, step frames or
 * seconds, then read a velocity, a hit counter or the health a target has lost. Lightning chains
 * take a list of targets instead of an aim and are judged by the points they draw. The spearman
 * tests compare a reduced hit with the same hit on a footman and then follow an arrow after it
 * bounces.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/SpriteVisual.h"
#include "game/combat/ArrowProjectile.h"
#include "game/combat/LighteningScript.h"
#include "game/combat/ProjectileBase.h"
#include "game/combat/SimplePhysicalBombProjectile.h"
#include "game/combat/Spearman.h"
#include "game/combat/Unit.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"
#include "tests/game/combat/RangedTest.h"
#include "tests/support/CaseName.h"

using Tarvolin::Gameplay::DamageableBase;
using Tarvolin::Gameplay::EUnitTeam;
using Tarvolin::Gameplay::Projectiles::ArrowProjectile;
using Tarvolin::Gameplay::Projectiles::ProjectileBase;
using Tarvolin::Gameplay::Projectiles::ProjectileParameters;
using Tarvolin::Gameplay::Projectiles::SimplePhysicalBombProjectile;
using Tarvolin::Gameplay::Units::Spearman;
using Tarvolin::Gameplay::Units::Unit;

namespace {

class ProjectileTest : public Tarvolin::Testing::RangedTest {
protected:
    /// An arrow at `from` with `fields` of its own, aimed without randomness at `target` for the Enemy side.
    static ArrowProjectile& Arrow(Engine::Vector3 from, Engine::Vector3 target, const std::string& fields = "") {
        // The position takes x and y from `from`; z is fixed at 0. `fields` is joined on after a
        // comma that is added here, so callers pass bare members such as "flightDuration": 1. No
        // PhysicsBody is authored, although the bounce test below reads one from the arrow's
        // entity.
        Engine::Entity& entity = Copy(R"({"name": "Arrow", "transform": {"position": [)" + std::to_string(from.x) +
                                      ", " + std::to_string(from.y) + R"(, 0]}, "components": [
            {"type": "CircleCollider", "radius": 0.06},
            {"type": "ArrowProjectile", "spreadStrength": 0)" + (fields.empty() ? "" : ", " + fields) + "}]}");
        auto& arrow = *entity.Find<ArrowProjectile>();
        // The aim is set before any frame runs. The tests step one frame after this and then read
        // the initial velocity.
        arrow.SetParameters(Aimed(target));
        return arrow;
    }

    /// 10 damage at `target` for the Enemy side, without randomness.
    static ProjectileParameters Aimed(Engine::Vector3 target) {
        ProjectileParameters parameters;
        parameters.TargetPoint = target;
        // This is the side that gets hurt, not the side that fires: player dummies stay unharmed
        // under these parameters.
        parameters.TargetTeam = EUnitTeam::Enemy;
        parameters.Damage = 10;
        parameters.RandomizeValues = false;
        return parameters;
    }
};

TEST_F(ProjectileTest, ABodyLaunchedAtTheBallisticVelocityPassesThroughTheTargetInTheFlightTime) {
    // Covering 4 units in 1 s needs a horizontal speed of 4. Ending at the starting height needs v
    // * 1 - 9.81 * 1 / 2 = 0, so the vertical speed is 4.905.
    Engine::Vector2 velocity = ProjectileBase::CalculateVelocityToTarget({0, 0, 0}, {4, 0, 0}, 1);
    EXPECT_NEAR(velocity.x, 4, 1e-4f);
    EXPECT_NEAR(velocity.y, 4.905f, 1e-4f);

    // The same throw through a real arrow. One frame has to pass before its initial velocity is
    // read.
    ArrowProjectile& arrow = Arrow({0, 0, 0}, {4, 0, 0}, R"("flightDuration": 1)");
    Frames(1);
    EXPECT_NEAR(arrow.InitialVelocity().x, 4, 1e-4f);
    EXPECT_NEAR(arrow.InitialVelocity().y, 4.905f, 1e-4f);
}

TEST_F(ProjectileTest, AZeroFlightDurationIsRaisedToTheMinimumWithAWarning) {
    ArrowProjectile& arrow = Arrow({0, 0, 0}, {4, 0, 0}, R"("flightDuration": 0)");
    // The warning is checked before any frame runs, so it has to be logged while the arrow is
    // being built and aimed, not at launch.
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Warning, {"flightDuration"}));
    Frames(1);
    EXPECT_TRUE(std::isfinite(arrow.InitialVelocity().x));
    // The distance of 4 is divided by the minimum flight time, where a duration of 0 would have
    // given no finite speed.
    EXPECT_NEAR(arrow.InitialVelocity().x, 4 / ProjectileBase::MinFlightSeconds, 1e-2f);
}

struct FirstContactCase {
    const char* name;
    const char* component;  // the projectile's component, authored
    int hits;               // hits the two touching targets take together
};

// The parameter comes in through WithParamInterface because ProjectileTest is already a test
// fixture; TestWithParam would bring in a second Test base.
class FirstContactTest : public ProjectileTest, public ::testing::WithParamInterface<FirstContactCase> {};

TEST_P(FirstContactTest, AProjectileIsSpentByItsFirstContactEvenWhenTwoBeginInOneStep) {
    // Two targets side by side, touching where the projectile comes straight down: both touches begin in one step.
    DamageableBase& left = Dummy(-0.25f);
    // The dummies are 0.5 wide, so they cover -0.5 to 0 and 0 to 0.5 and meet at x = 0. A shot of
    // radius 0.06 falling along x = 0 overlaps both.
    DamageableBase& right = Dummy(0.25f);
    int hits = 0;
    Engine::Subscription countLeft = left.OnDamageTaken.Add([&hits] { ++hits; });
    Engine::Subscription countRight = right.OnDamageTaken.Add([&hits] { ++hits; });
    Engine::Entity& entity = Copy(R"({"name": "Shot", "transform": {"position": [0, )" +
                                  std::to_string(StandingY + 1.5f) + R"(, 0]}, "components": [
        {"type": "PhysicsBody", "mass": 0.1}, {"type": "CircleCollider", "radius": 0.06}, )" +
                                  GetParam().component + "]}");
    // The shot starts at -2.1 and is aimed at -5.6, below the floor's top at -4. The dummies' tops
    // are at -3.2, so the flight has to meet them before it could reach its aim.
    ProjectileParameters parameters = Aimed({0, StandingY - 2, 0});
    // The arrow and the bomb are found as a ProjectileBase, the physical bomb by its own type. A
    // lookup that finds nothing is skipped, so one body serves all three cases.
    if (auto* ballistic = entity.Find<ProjectileBase>()) ballistic->SetParameters(parameters);
    if (auto* physical = entity.Find<SimplePhysicalBombProjectile>()) physical->SetParameters(parameters);
    // The time runs on after the first touch, so a second hit or explosion would still be counted.
    Seconds(1.5f);
    EXPECT_EQ(hits, GetParam().hits);
}

// An arrow that answered both touches would give 2 hits instead of 1, and a bomb that exploded
// twice would give 4 instead of 2.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FirstContactTest,
    ::testing::Values(FirstContactCase{"Arrow", R"({"type": "ArrowProjectile", "spreadStrength": 0})", 1},
                      // One explosion reaches both targets once each; a second one would hit each again.
                      FirstContactCase{"Bomb", R"({"type": "BombProjectile", "spreadStrength": 0, "explosionRadius": 1})", 2},
                      FirstContactCase{"PhysicalBomb", R"({"type": "SimplePhysicalBombProjectile", "explosionRadius": 1})", 2}),
    Tarvolin::Testing::ByName{});

TEST_F(ProjectileTest, ABombHurtsOnlyTheSideItWasAimedAt) {
    // The farthest centre is 0.9 from the line of fall, well inside the explosion radius of 2. The
    // player and neutral dummies are therefore spared because of their side, not their distance.
    DamageableBase& enemy = Dummy(-0.3f, EUnitTeam::Enemy);
    DamageableBase& player = Dummy(0.3f, EUnitTeam::Player);
    DamageableBase& neutral = Dummy(0.9f, EUnitTeam::Neutral);
    Engine::Entity& entity = Copy(R"({"name": "Bomb", "transform": {"position": [0, )" +
                                  std::to_string(StandingY + 1.5f) + R"(, 0]}, "components": [
        {"type": "CircleCollider", "radius": 0.06},
        {"type": "BombProjectile", "spreadStrength": 0, "explosionRadius": 2}]})");
    entity.Find<ProjectileBase>()->SetParameters(Aimed({0, StandingY - 2, 0}));
    Seconds(1.5f);
    EXPECT_GT(Taken(enemy), 0);
    EXPECT_FLOAT_EQ(Taken(player), 0);
    EXPECT_FLOAT_EQ(Taken(neutral), 0);
}

TEST_F(ProjectileTest, AnArrowPassesThroughTheSideThatFiredIt) {
    DamageableBase& own = Dummy(0, EUnitTeam::Player);
    // The dummy is given the player layer as well as the player team, both before the arrow
    // exists.
    own.GetEntity().SetLayer(Tarvolin::Global::GeneralParameters().PlayerLayer());
    // The line from -2.1 down to -5.6 runs through the dummy's centre at -3.6, so zero damage
    // can't come from a miss.
    Arrow({0, StandingY + 1.5f, 0}, {0, StandingY - 2, 0});
    Seconds(1.5f);
    EXPECT_FLOAT_EQ(Taken(own), 0);
}

}  // namespace

namespace {

TEST_F(ProjectileTest, ALightningChainWhoseMiddleTargetIsDestroyedDrawsToItsLastCentre) {
    DamageableBase& first = Dummy(1);
    DamageableBase& middle = Dummy(2);
    DamageableBase& last = Dummy(3);
    Engine::Entity& entity = Copy(R"({"name": "Chain", "components": [
        {"type": "LighteningScript", "columns": 2, "rows": 2, "framesPerSecond": 30}]})");
    auto& chain = *entity.Find<LighteningScript>();
    chain.SetTargets({&first, &middle, &last});
    // The centre is read before the target is destroyed, because `middle` must not be used after
    // that.
    Engine::Vector3 middleCentre = middle.Center();
    Engine::DestroyNow(&middle.GetEntity());
    Seconds(0.1f);
    std::vector<Engine::Vector3> points = chain.DrawnPoints();
    // A destroyed target keeps its place in the list: one start and three targets make 4 points,
    // and the last target stays at index 3.
    ASSERT_EQ(points.size(), 4u);  // the chain's own position, then each target
    EXPECT_EQ(points[2], middleCentre);
    EXPECT_EQ(points[3], last.Center());
}

TEST_F(ProjectileTest, AZeroSheetSizeOrRateIsRaisedToItsMinimumWithAWarning) {
    Engine::Entity& entity = Copy(R"({"name": "Chain", "components": [
        {"type": "LighteningScript", "columns": 0, "rows": 0, "framesPerSecond": 0}]})");
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Warning, {"columns"}));
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Warning, {"rows"}));
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Warning, {"framesPerSecond"}));
    // The chain must still run with the raised values: its own position and one target make 2
    // points.
    entity.Find<LighteningScript>()->SetTargets({&Dummy(1)});
    Seconds(0.5f);
    EXPECT_EQ(entity.Find<LighteningScript>()->DrawnPoints().size(), 2u);
}

struct SpearmanShareCase {
    const char* name;
    // The share is 1 minus the reduction, so a reduction of 0.5 leaves half the damage and a
    // reduction of 1 leaves none.
    float reduction;  // the spearman's damageReductionFromProjectiles
    float share;      // of what the same arrow deals any other unit
};

class SpearmanShareTest : public ProjectileTest, public ::testing::WithParamInterface<SpearmanShareCase> {
protected:
    /// An arrow flying level into the unit standing at `x`, from 3 to its left.
    static ArrowProjectile& ArrowAt(float x) {
        // Covering 3 units in 0.4 s gives a horizontal speed of 7.5, fast enough for the path to
        // stay nearly flat.
        return Arrow({x - 3, StandingY + 0.3f, 0}, {x, StandingY, 0}, R"("flightDuration": 0.4)");
    }
};

TEST_P(SpearmanShareTest, AnArrowLandsOnASpearmanOnlyTheShareItDoesNotShrugOff) {
    // The footman is the yardstick: the same arrow hits him without any reduction. The two stand
    // 20 apart, so each arrow meets its own target.
    Unit& footman = Spawn<Unit>("Footman", EUnitTeam::Enemy, 0);
    Spearman& spearman = Spawn<Spearman>("Spearman", EUnitTeam::Enemy, 20,
                                         R"("damageReductionFromProjectiles": )" + std::to_string(GetParam().reduction));
    ArrowAt(0);
    ArrowAt(20);
    Seconds(1);
    // Without this check, two arrows that both missed would pass the comparison below as 0 against
    // 0.
    ASSERT_GT(Taken(footman), 0);
    EXPECT_NEAR(Taken(spearman), Taken(footman) * GetParam().share, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Reductions, SpearmanShareTest,
                         ::testing::Values(SpearmanShareCase{"Half", 0.5f, 0.5f},
                                           SpearmanShareCase{"None", 0, 1},
                                           SpearmanShareCase{"All", 1, 0}),
                         Tarvolin::Testing::ByName{});

TEST_F(ProjectileTest, AnArrowBouncesBackOffASpearmanAtSeventyPercentOfItsSpeedAndHitsNothingMore) {
    Spearman& spearman = Spawn<Spearman>("Spearman", EUnitTeam::Enemy, 0);
    int hits = 0;
    Engine::Subscription count = spearman.OnDamageTaken.Add([&hits] { ++hits; });
    ArrowProjectile& arrow = Arrow({-3, StandingY + 0.3f, 0}, {0, StandingY, 0}, R"("flightDuration": 0.4)");
    // The Ref turns false once the entity is destroyed, so the end of the test can ask about the
    // arrow without touching `arrow`.
    Engine::Ref<Engine::Entity> entity = &arrow.GetEntity();
    Engine::Vector2 arriving;
    for (int frame = 0; frame < 60 && !arrow.IsReflected(); ++frame) {
        // The speed is stored before each frame, so when the loop ends it holds the velocity from
        // just before the bounce. Reading it after the frame would give the reflected one.
        if (auto* body = entity->Find<Engine::PhysicsBody>()) arriving = body->LinearVelocity();
        Frames(1);
    }
    ASSERT_TRUE(arrow.IsReflected());
    Engine::Vector2 leaving = entity->Find<Engine::PhysicsBody>()->LinearVelocity();
    // One frame of gravity on either side of the touch blurs the speeds a little.
    EXPECT_NEAR(leaving.Length(), ArrowProjectile::ReflectedSpeedShare * arriving.Length(), 0.4f);
    // The arrival is reversed first, so an angle of 0 means straight back. The 5 degrees on top of
    // the allowed spread leave room for gravity.
    float offStraightBack = std::abs(Engine::Math::SignedAngle(arriving * -1, leaving));
    EXPECT_LE(offStraightBack, ArrowProjectile::ReflectedSpreadDegrees + 5);
    EXPECT_FALSE(entity->Find<Engine::Collider>()->Enabled());

    // Waiting past the reflected lifetime checks two things at once: no further hit was counted
    // and the arrow has removed itself.
    Seconds(ArrowProjectile::ReflectedSeconds + 0.1f);
    EXPECT_EQ(hits, 1);
    EXPECT_FALSE(entity);
}

}  // namespace
