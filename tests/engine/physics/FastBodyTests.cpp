// Fast bodies against fixed thin obstacles and the ground: a body that crosses more than an obstacle's thickness in
// one step must still meet it (no passing through), and a fast body sliding along what it rests on keeps sliding.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/engine/physics/PhysicsTestSupport.h"

namespace {

enum class EObstacle { StaticWall, Ground };

struct FastBodyCase {
    const char* name;
    EObstacle obstacle;
    float speed;      // units per second, towards the obstacle
    float thickness;  // of the wall, units
    bool crate;       // a small box (a building piece) instead of a ball (a shot)
};

class FastBodyTest : public Tarvolin::Testing::PhysicsTest, public testing::WithParamInterface<FastBodyCase> {};

bool Touched(const Tarvolin::Testing::ContactRecorder& recorder, const std::string& name) {
    return std::ranges::any_of(recorder.contacts, [&name](const auto& touch) { return touch.other == name; });
}

TEST_P(FastBodyTest, MeetsTheObstacleInsteadOfPassingThrough) {
    const FastBodyCase& c = GetParam();
    Engine::Entity* obstacle = nullptr;
    Engine::Vector2 start, velocity;
    if (c.obstacle == EObstacle::Ground) {
        obstacle = &Ground(0, "Obstacle");
        start = {0, 4};
        velocity = {0, -c.speed};
    } else {
        obstacle = &Engine::Entity::Create("Obstacle");
        obstacle->GetTransform().SetPosition({0, 0});
        obstacle->Add<Engine::BoxCollider>().SetSize({c.thickness, 3});
        start = {-4, 0};
        velocity = {c.speed, 0};
    }
    Engine::Entity& mover = c.crate ? Crate(start, "Mover", {0.2f, 0.2f}) : Ball(start, "Mover", 0.08f);
    auto& hits = mover.Add<Tarvolin::Testing::ContactRecorder>();
    BodyOf(mover).SetGravityScale(0);
    BodyOf(mover).SetLinearVelocity(velocity);

    // Enough steps to cover twice the distance to the obstacle at full speed.
    int steps = std::max(4, int(8 / (c.speed * Engine::Time::FixedDeltaTime)) + 2);
    bool crossed = false;
    for (int i = 0; i < steps; ++i) {
        Steps(1);
        Engine::Vector2 at = PositionOf(mover);
        crossed = crossed || (c.obstacle == EObstacle::Ground ? at.y < -0.5f : at.x > 0);
    }

    EXPECT_TRUE(Touched(hits, "Obstacle")) << "the mover never touched the obstacle";
    EXPECT_FALSE(crossed) << "the mover passed through the obstacle";
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, FastBodyTest,
    testing::Values(FastBodyCase{"ShotAtWalkingPaceAgainstThinWall", EObstacle::StaticWall, 3, 0.05f, false},
                    FastBodyCase{"FastShotAgainstThinWall", EObstacle::StaticWall, 60, 0.05f, false},
                    FastBodyCase{"VeryFastShotAgainstThinWall", EObstacle::StaticWall, 200, 0.02f, false},
                    FastBodyCase{"FastShotIntoTheGround", EObstacle::Ground, 100, 0, false},
                    FastBodyCase{"FlungPieceIntoTheGround", EObstacle::Ground, 80, 0, true},
                    FastBodyCase{"FlungPieceAgainstThinWall", EObstacle::StaticWall, 80, 0.05f, true}),
    [](const testing::TestParamInfo<FastBodyCase>& info) { return std::string(info.param.name); });

class SlidingBodyTest : public Tarvolin::Testing::PhysicsTest {};

TEST_F(SlidingBodyTest, FastBodyRestingOnTheGroundKeepsSliding) {
    Ground();
    Engine::Entity& crate = Crate({0, 0.1f}, "Crate", {0.2f, 0.2f});
    Steps(30);  // comes to rest on the ground
    ASSERT_NEAR(PositionOf(crate).y, 0.1f, 0.05f);
    constexpr float Speed = 30;
    BodyOf(crate).SetLinearVelocity({Speed, 0});
    constexpr int SlideSteps = 5;
    Steps(SlideSteps);
    // Friction takes a little of the speed; a crate caught on the ground it rests on would barely move.
    float frictionless = Speed * Engine::Time::FixedDeltaTime * SlideSteps;
    EXPECT_GT(PositionOf(crate).x, 0.8f * frictionless);
    EXPECT_NEAR(PositionOf(crate).y, 0.1f, 0.05f);
}

}  // namespace
