#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteVisual.h"
#include "game/combat/ArrowProjectile.h"
#include "game/combat/ProjectileBase.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"
#include "tests/game/combat/RangedTest.h"

using Tarvolin::Gameplay::DamageableBase;
using Tarvolin::Gameplay::EUnitTeam;
using Tarvolin::Gameplay::Projectiles::ArrowProjectile;
using Tarvolin::Gameplay::Projectiles::ProjectileBase;
using Tarvolin::Gameplay::Projectiles::ProjectileParameters;

namespace {

class ProjectileTest : public Tarvolin::Testing::RangedTest {
protected:
    /// An arrow at `from` with `fields` of its own, aimed without randomness at `target` for the Enemy side.
    static ArrowProjectile& Arrow(Engine::Vector3 from, Engine::Vector3 target, const std::string& fields = "") {
        Engine::Entity& entity = Copy(R"({"name": "Arrow", "transform": {"position": [)" + std::to_string(from.x) +
                                      ", " + std::to_string(from.y) + R"(, 0]}, "components": [
            {"type": "CircleCollider", "radius": 0.06},
            {"type": "ArrowProjectile", "spreadStrength": 0)" + (fields.empty() ? "" : ", " + fields) + "}]}");
        auto& arrow = *entity.Find<ArrowProjectile>();
        ProjectileParameters parameters;
        parameters.TargetPoint = target;
        parameters.TargetTeam = EUnitTeam::Enemy;
        parameters.Damage = 10;
        parameters.RandomizeValues = false;
        arrow.SetParameters(parameters);
        return arrow;
    }
};

TEST_F(ProjectileTest, ABodyLaunchedAtTheBallisticVelocityPassesThroughTheTargetInTheFlightTime) {
    Engine::Vector2 velocity = ProjectileBase::CalculateVelocityToTarget({0, 0, 0}, {4, 0, 0}, 1);
    EXPECT_NEAR(velocity.x, 4, 1e-4f);
    EXPECT_NEAR(velocity.y, 4.905f, 1e-4f);

    ArrowProjectile& arrow = Arrow({0, 0, 0}, {4, 0, 0}, R"("flightDuration": 1)");
    Frames(1);
    EXPECT_NEAR(arrow.InitialVelocity().x, 4, 1e-4f);
    EXPECT_NEAR(arrow.InitialVelocity().y, 4.905f, 1e-4f);
}

TEST_F(ProjectileTest, AZeroFlightDurationIsRaisedToTheMinimumWithAWarning) {
    ArrowProjectile& arrow = Arrow({0, 0, 0}, {4, 0, 0}, R"("flightDuration": 0)");
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Warning, {"flightDuration"}));
    Frames(1);
    EXPECT_TRUE(std::isfinite(arrow.InitialVelocity().x));
    EXPECT_NEAR(arrow.InitialVelocity().x, 4 / ProjectileBase::MinFlightSeconds, 1e-2f);
}

TEST_F(ProjectileTest, AnArrowIsSpentByItsFirstContactAndHurtsOnlyOneOfTwoTouchingTargets) {
    // Two targets side by side, touching where the arrow comes straight down: both touches begin in one step.
    DamageableBase& left = Dummy(-0.25f);
    DamageableBase& right = Dummy(0.25f);
    Arrow({0, StandingY + 1.5f, 0}, {0, StandingY - 2, 0});
    Seconds(1.5f);
    float oneHit = left.CalculateDamage(Tarvolin::Gameplay::Units::EAttackType::Footman, 10);
    EXPECT_FLOAT_EQ(Taken(left) + Taken(right), oneHit);
}

TEST_F(ProjectileTest, AnArrowPassesThroughTheSideThatFiredIt) {
    DamageableBase& own = Dummy(0, EUnitTeam::Player);
    own.GetEntity().SetLayer(Tarvolin::Global::GeneralParameters().PlayerLayer());
    Arrow({0, StandingY + 1.5f, 0}, {0, StandingY - 2, 0});
    Seconds(1.5f);
    EXPECT_FLOAT_EQ(Taken(own), 0);
}

}  // namespace
