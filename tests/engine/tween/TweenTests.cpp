/*
 * Checks tweens from creation to end: a test starts one, runs frames, and compares the animated
 * value, the callback counts and the handle's state with what the elapsed time calls for. ValueTo
 * builds the common case, a float on the fixture's target whose callbacks add to starts and
 * completions; other tests use the transform, vector, colour and counter forms. Without an ease
 * set, values follow a straight line, so a run from 0 to 10 in one second stands at 4 after 0.4 s.
 * Further tests cover loops, delays, killing, and tweens that compete for one property.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "tests/support/CaseName.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {
/// A float on a target entity, animated through the generic form, with its callbacks counted.
class TweenTest : public Tarvolin::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        target = &Entity::Create("Target");
    }

    // Animates the fixture's value unless into names another float, which must then live as long
    // as the tween runs, because the lambdas keep only its address.
    TweenHandle ValueTo(float end, float duration, float* into = nullptr) {
        float* v = into ? into : &value;
        return Tween::To(*target, [v] { return *v; }, [v](float x) { *v = x; }, end, duration)
            .OnStart([this] { ++starts; })
            .OnComplete([this] { ++completions; });
    }

    Entity* target = nullptr;
    float value = 0;
    int starts = 0;
    int completions = 0;
};

constexpr float TweenNear = 1e-3f;
}  // namespace

TEST_F(TweenTest, ReachesItsEndValueExactlyAfterItsDurationAndThenStops) {
    TweenHandle tween = ValueTo(10, 1);
    Seconds(0.5f);
    EXPECT_NEAR(value, 5, TweenNear);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(tween.IsActive());
    Seconds(0.5f);
    // Exact, unlike the mid-run check: the last write has to be the end value itself and not a sum
    // of frame steps near it.
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(Tweens::Count(), 0u);
    value = 3;
    Seconds(0.5f);
    EXPECT_EQ(value, 3) << "a finished tween no longer writes";
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, WaitsForItsDelayAndReadsItsStartValueWhenItStarts) {
    ValueTo(10, 1).SetDelay(0.5f);
    Seconds(0.25f);
    value = 4;  // changed while the tween waits: the tween starts from here
    Seconds(0.15f);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(value, 4);
    Seconds(0.6f);
    EXPECT_EQ(starts, 1);
    // The tween began at 0.5 s from 4 and is half-way to 10. A start read at creation would give
    // 5.
    EXPECT_NEAR(value, 7, TweenNear);
    Seconds(0.5f);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, TwoYoyoLoopsGoToTheEndAndComeBack) {
    ValueTo(10, 1).SetLoops(2, ELoopType::Yoyo);
    Seconds(1);
    EXPECT_NEAR(value, 10, TweenNear);
    Seconds(0.5f);
    EXPECT_NEAR(value, 5, TweenNear);
    EXPECT_EQ(completions, 0);
    Seconds(0.5f);
    // The second pass ends on the start value, and only here is completion counted, not at the
    // turn.
    EXPECT_EQ(value, 0);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, RestartLoopsReplayFromTheStartValue) {
    ValueTo(10, 1).SetLoops(3, ELoopType::Restart);
    Seconds(1.5f);
    EXPECT_NEAR(value, 5, TweenNear);
    // 2.25 s in all is a quarter of the third loop, so 2.5. The start callback runs once for the
    // tween and not for each loop, unlike that of a step in a restarted Sequence.
    Seconds(0.75f);
    EXPECT_NEAR(value, 2.5f, TweenNear);
    Seconds(0.75f);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EndlessLoopsKeepRunningUntilKilledAndFinishOnAForwardPass) {
    TweenHandle tween = ValueTo(10, 1).SetLoops(-1, ELoopType::Yoyo);
    Seconds(11.5f);  // in a backward pass
    EXPECT_TRUE(tween.IsActive());
    // Counting passes from 0, pass 11 is half done at 11.5 s, and odd passes run from 10 back to
    // 0.
    EXPECT_NEAR(value, 5, 0.05f);
    float before = value;
    Frames(1);
    EXPECT_LT(value, before) << "still coming back";
    EXPECT_EQ(completions, 0);
    // An endless yoyo has no last pass to take its end from; finishing uses the forward end, 10,
    // even though the value was on its way to 0.
    tween.Kill(true);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

namespace {
struct KillCase {
    const char* name;
    bool complete;
    // Gets both the handle and the target, so one test body serves killing by either; each case
    // uses just one of them.
    std::function<void(TweenHandle&, Object& target)> kill;
};

class TweenKill : public TweenTest, public ::testing::WithParamInterface<KillCase> {};
}  // namespace

TEST_P(TweenKill, StopLeavesTheValueAndFinishJumpsToTheEndWithItsCallback) {
    float other = 0;
    Entity& bystander = Entity::Create("Bystander");
    TweenHandle tween = ValueTo(10, 1);
    TweenHandle untouched = Tween::To(bystander, [&] { return other; }, [&](float x) { other = x; }, 10, 1);
    Seconds(0.5f);
    GetParam().kill(tween, *target);
    float expected = GetParam().complete ? 10.f : 5.f;
    EXPECT_NEAR(value, expected, TweenNear);
    EXPECT_EQ(completions, GetParam().complete ? 1 : 0);
    EXPECT_FALSE(tween.IsActive());
    float left = value;
    Seconds(0.25f);
    EXPECT_EQ(value, left) << "a killed tween no longer writes";
    EXPECT_EQ(completions, GetParam().complete ? 1 : 0);
    EXPECT_TRUE(untouched.IsActive()) << "a tween of another target runs on";
    EXPECT_NEAR(other, 7.5f, TweenNear);
}

INSTANTIATE_TEST_SUITE_P(
    Tween, TweenKill,
    ::testing::Values(KillCase{"HandleStop", false, [](TweenHandle& t, Object&) { t.Kill(); }},
                      KillCase{"HandleFinish", true, [](TweenHandle& t, Object&) { t.Kill(true); }},
                      KillCase{"TargetStop", false, [](TweenHandle&, Object& o) { Tweens::Kill(o); }},
                      KillCase{"TargetFinish", true, [](TweenHandle&, Object& o) { Tweens::Kill(o, true); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, KillByIdStopsOnlyTheTweensWithThatId) {
    float a = 0, b = 0, none = 0;
    TweenHandle first = ValueTo(10, 1, &a).SetId("pulse");
    TweenHandle second = ValueTo(10, 1, &b).SetId("pulse");
    TweenHandle other = ValueTo(10, 1, &none);
    Seconds(0.5f);
    Tweens::KillById("");
    EXPECT_EQ(Tweens::Count(), 3u) << "an empty id names no tween";
    // Finishes both tweens at once with their callbacks, which share one counter; the third has no
    // id and keeps its pace.
    Tweens::KillById("pulse", true);
    EXPECT_EQ(a, 10);
    EXPECT_EQ(b, 10);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    EXPECT_TRUE(other.IsActive());
    EXPECT_NEAR(none, 5, TweenNear);
}

TEST_F(TweenTest, DiesSilentlyWithItsTarget) {
    Transform& transform = target->GetTransform();
    TweenHandle tween = Tween::Move(transform, {10, 0, 0}, 1).OnComplete([this] { ++completions; });
    Seconds(0.25f);
    Destroy(target);
    Frames(1);  // the entity is deleted at the end of this frame
    EXPECT_FALSE(tween.IsActive());
    Seconds(1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Tweens::Count(), 0u);
    tween.Kill(true);  // the handle of a dead tween is harmless
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, TheLaterTweenOnTheSamePropertyWinsWhenItStarts) {
    Transform& transform = target->GetTransform();
    TweenHandle first = Tween::Move(transform, {10, 0, 0}, 1).OnComplete([this] { ++completions; });
    // World and local moves count as the same property, so this one displaces the first when its
    // delay ends at 0.5 s, not when it is created.
    TweenHandle second = Tween::MoveLocal(transform, {0, 5, 0}, 1).SetDelay(0.5f);
    TweenHandle scale = Tween::Scale(transform, 2, 2);
    Seconds(0.4f);
    EXPECT_TRUE(first.IsActive()) << "a waiting tween displaces nothing";
    EXPECT_NEAR(transform.Position().x, 4, TweenNear);
    Seconds(0.2f);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(scale.IsActive()) << "another property is not displaced";
    // Runs to 1.6 s, past the second tween's end at 1.5 s. The first had brought x to about 5, and
    // the second takes it back to 0.
    Seconds(1);
    EXPECT_EQ(transform.LocalPosition(), (Vector3{0, 5, 0}));
    EXPECT_EQ(completions, 0) << "the displaced tween ends without its callback";
}

TEST_F(TweenTest, RealTimeTweenRunsAtTimeScaleZeroWhileGameTimeOneWaits) {
    float game = 0, real = 0;
    TweenHandle gameTween = ValueTo(10, 1, &game);
    ValueTo(10, 1, &real).SetUnscaled(true);
    Time::SetTimeScale(0);
    // Sixty frames make one second of real time, enough for the unscaled tween to finish while
    // game time stands still.
    Frames(60);
    EXPECT_EQ(real, 10);
    EXPECT_EQ(game, 0);
    EXPECT_TRUE(gameTween.IsActive());
    Time::SetTimeScale(1);
    // The waiting tween sets out from 0 with no jump for the second it missed, so half a second of
    // game time gives 5.
    Seconds(0.5f);
    EXPECT_NEAR(game, 5, TweenNear);
}

TEST_F(TweenTest, TweenStartedFromACompletionCallbackRunsNext) {
    ValueTo(10, 0.5f).OnComplete([this] { ValueTo(0, 0.5f); });
    Seconds(0.75f);
    // The follow-up moves 20 units a second, so 0.2 allows it to be 0.01 s off, less than one
    // frame of 1/60 s.
    EXPECT_NEAR(value, 5, 0.2f);
    Seconds(0.5f);
    EXPECT_EQ(value, 0);
}

TEST_F(TweenTest, OvershootingEaseCarriesTheValuePastItsEnd) {
    ValueTo(10, 1).SetEase(EEase::OutBack);
    float highest = 0;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        highest = std::max(highest, value);
    }
    // OutBack peaks at about 1.1, so the value climbs to about 11 in mid-run, and the last frame
    // still lands on 10.
    EXPECT_GT(highest, 10.9f);
    EXPECT_EQ(value, 10);
}

TEST_F(TweenTest, VectorAndColourFormsMixEveryChannel) {
    Vector2 point{0, 0};
    Color colour = Color::White();
    Tween::To(*target, [&] { return point; }, [&](Vector2 v) { point = v; }, Vector2{4, -2}, 1);
    // Both tweens share the target and name no property, and they run side by side without
    // displacing each other.
    Tween::To(*target, [&] { return colour; }, [&](Color c) { colour = c; }, Color::Clear(), 1);
    Seconds(0.5f);
    EXPECT_NEAR(point.x, 2, TweenNear);
    EXPECT_NEAR(point.y, -1, TweenNear);
    EXPECT_NEAR(colour.g, 0.5f, TweenNear);
    EXPECT_NEAR(colour.a, 0.5f, TweenNear);
    Seconds(0.5f);
    EXPECT_EQ(point, (Vector2{4, -2}));
    EXPECT_EQ(colour, Color::Clear());
}

namespace {
struct CounterCase {
    const char* name;
    int from, to;
};
class TweenCounter : public TweenTest, public ::testing::WithParamInterface<CounterCase> {};
}  // namespace

TEST_P(TweenCounter, ReportsEachIntegerOnceInOrder) {
    std::vector<int> shown;
    Tween::Counter(*target, GetParam().from, GetParam().to, 1, [&](int v) { shown.push_back(v); });
    Seconds(1.25f);
    std::vector<int> expected;
    int step = GetParam().to >= GetParam().from ? 1 : -1;
    // The exit test comes after the push, so the end value is included and 7 to 7 gives a single
    // 7. Ten values from 12 to 3 share 60 frames, so an integer lasts several frames and its
    // repeats must not be reported.
    for (int v = GetParam().from;; v += step) {
        expected.push_back(v);
        if (v == GetParam().to) break;
    }
    EXPECT_EQ(shown, expected);
}

INSTANTIATE_TEST_SUITE_P(Tween, TweenCounter,
                         ::testing::Values(CounterCase{"Up", 0, 5}, CounterCase{"Down", 12, 3},
                                           CounterCase{"ThroughZero", -2, 2}, CounterCase{"OnTheSpot", 7, 7}),
                         Tarvolin::Testing::ByName{});

namespace {
// start launches a one-second tween, and check sees the transform once that second has run.
struct TransformCase {
    const char* name;
    std::function<TweenHandle(Transform&)> start;
    std::function<void(const Transform&)> check;
};
class TweenTransform : public TweenTest, public ::testing::WithParamInterface<TransformCase> {};

// For positions converted between world and local, where the parent's offset and scale can bring
// rounding; values a tween writes directly are compared exactly.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, TweenNear);
    EXPECT_NEAR(actual.y, expected.y, TweenNear);
    EXPECT_NEAR(actual.z, expected.z, TweenNear);
}
}  // namespace

TEST_P(TweenTransform, LandsOnItsEndValueAndLeavesTheRestAlone) {
    // A parent offset and scale tell world from local values apart.
    Entity& parent = Entity::Create("Parent");
    parent.GetTransform().SetLocalPosition({5, 0, 0});
    parent.GetTransform().SetLocalScale({2, 2, 1});
    Transform& transform = target->GetTransform();
    transform.SetParent(&parent.GetTransform(), false);
    // The mirrored x gives the scale cases something to keep or replace: ScaleY must leave -1, a
    // uniform scale must write 3 over it.
    transform.SetLocalScale({-1, 1, 1});
    GetParam().start(transform);
    Seconds(1);
    GetParam().check(transform);
}

// Rotate ends on 450 and is read back as 450, so an angle beyond a full turn is not folded to 90.
INSTANTIATE_TEST_SUITE_P(
    Tween, TweenTransform,
    ::testing::Values(
        TransformCase{"Move", [](Transform& t) { return Tween::Move(t, {1, 2, 0}, 1); },
                      [](const Transform& t) {
                          ExpectNear(t.Position(), {1, 2, 0});
                          // The parent sits at x 5 with scale 2, so world x 1 becomes (1 - 5) / 2
                          // = -2 and world y 2 becomes 2 / 2 = 1.
                          ExpectNear(t.LocalPosition(), {-2, 1, 0});
                      }},
        TransformCase{"MoveLocal", [](Transform& t) { return Tween::MoveLocal(t, {1, 2, 0}, 1); },
                      [](const Transform& t) {
                          EXPECT_EQ(t.LocalPosition(), (Vector3{1, 2, 0}));
                          // The other way round: x is 5 + 2 * 1 = 7 and y is 2 * 2 = 4.
                          ExpectNear(t.Position(), {7, 4, 0});
                      }},
        TransformCase{"UniformScale", [](Transform& t) { return Tween::Scale(t, 3, 1); },
                      [](const Transform& t) { EXPECT_EQ(t.LocalScale(), (Vector3{3, 3, 3})); }},
        TransformCase{"VectorScale", [](Transform& t) { return Tween::Scale(t, Vector3{-2, 0.5f, 1}, 1); },
                      [](const Transform& t) { EXPECT_EQ(t.LocalScale(), (Vector3{-2, 0.5f, 1})); }},
        TransformCase{"ScaleY", [](Transform& t) { return Tween::ScaleY(t, 4, 1); },
                      [](const Transform& t) { EXPECT_EQ(t.LocalScale(), (Vector3{-1, 4, 1})); }},
        TransformCase{"Rotate", [](Transform& t) { return Tween::Rotate(t, 450, 1); },
                      [](const Transform& t) { EXPECT_NEAR(t.Rotation(), 450, TweenNear); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, JumpRisesByItsHeightHalfwayAndLandsOnItsEnd) {
    Transform& transform = target->GetTransform();
    transform.SetPosition({0, 1, 0});
    Tween::Jump(transform, {4, 1, 0}, 2, 1);
    float highest = 0;
    // Thirty frames are half the jump. Start and end both lie at y 1 and the arc adds its height
    // of 2, so the top is 3, reached at x 2.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        highest = std::max(highest, transform.Position().y);
    }
    EXPECT_NEAR(transform.Position().x, 2, TweenNear);
    EXPECT_NEAR(transform.Position().y, 3, TweenNear);
    Seconds(0.5f);
    EXPECT_EQ(transform.Position(), (Vector3{4, 1, 0}));
    // Only the first half was sampled, so this shows that the rise did not go above its height on
    // the way up.
    EXPECT_NEAR(highest, 3, TweenNear);
}
