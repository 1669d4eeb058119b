/*
 * Checks chains of tweens: a Sequence places steps, intervals and callbacks on one timeline and
 * plays them as the fixture's frames pass. Step builds a float tween on a named value and records
 * the game time of its start and end, and the tests compare these records and values with the
 * timeline. They cover placing, looping, killing, lost targets or owners, and refused steps. The
 * callbacks write to the fixture's maps while Seconds or Frames runs, so checks come after those
 * calls.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {
constexpr float SequenceNear = 1e-3f;

/// Chains of float tweens on named values of one owner, with the game time of every start and end recorded.
class SequenceTest : public Tarvolin::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        owner = &Entity::Create("Owner");
    }

    // The lambdas keep the address of the map entry. It stays valid as more names are added, since
    // std::map does not move its entries; erasing one under a running step would leave them
    // dangling. A new name starts at 0.
    TweenHandle Step(const std::string& name, float end, float duration) {
        float* v = &values[name];
        return Tween::To(*owner, [v] { return *v; }, [v](float x) { *v = x; }, end, duration)
            .OnStart([this, name] { Record(name + ".start"); })
            .OnComplete([this, name] { Record(name + ".end"); });
    }
    void Record(const std::string& event) { events[event].push_back(Time::TimeSinceStart()); }
    // Indexing adds an empty list for an event that never happened, so it counts as 0; that is why
    // the method cannot be const.
    [[nodiscard]] size_t Count(const std::string& event) { return events[event].size(); }

    Entity* owner = nullptr;
    std::map<std::string, float> values;
    std::map<std::string, std::vector<double>> events;
};
}  // namespace

TEST_F(SequenceTest, StepsRunAtTheirPlacesOnTheTimeline) {
    Sequence chain = Sequence::Create(*owner);
    // Insert moves the end of the chain from 1 to 2, so the interval that follows runs from 2 and
    // not from the end of a.
    chain.Append(Step("a", 1, 1))                        // 0 .. 1
        .Join(Step("b", 1, 0.5f))                         // 0 .. 0.5, with a
        .Insert(1.5f, Step("c", 1, 0.5f))                 // 1.5 .. 2
        .AppendInterval(0.5f)                             // 2 .. 2.5
        .AppendCallback([this] { Record("call"); })       // 2.5
        .Append(Step("d", 1, 0.5f));                      // 2.5 .. 3
    // The delay shifts every event by 0.25 s but is not part of Duration: d ends at 3 on the
    // timeline and at 3.25 in game time.
    chain.SetDelay(0.25f).OnStart([this] { Record("chain.start"); }).OnComplete([this] { Record("chain.end"); });
    EXPECT_FLOAT_EQ(chain.Duration(), 3);
    Seconds(3.5f);

    const std::map<std::string, double> expected = {
        {"chain.start", 0.25}, {"a.start", 0.25}, {"b.start", 0.25}, {"b.end", 0.75}, {"a.end", 1.25},
        {"c.start", 1.75},     {"c.end", 2.25},   {"call", 2.75},    {"d.start", 2.75}, {"d.end", 3.25},
        {"chain.end", 3.25}};
    for (auto& [event, at] : expected) {
        ASSERT_EQ(Count(event), 1u) << event;
        // An event happens in the first frame that reaches its time.
        EXPECT_GE(events[event][0], at - 1e-4) << event;
        EXPECT_LT(events[event][0], at + FrameTime) << event;
    }
    for (auto& name : {"a", "b", "c", "d"}) EXPECT_EQ(values[name], 1) << name;
}

TEST_F(SequenceTest, AStepStartsFromWhereTheStepBeforeLeftTheValue) {
    Transform& transform = owner->GetTransform();
    Sequence chain = Sequence::Create(*owner);
    chain.Append(Tween::Move(transform, {5, 0, 0}, 1)).Append(Tween::Move(transform, {10, 0, 0}, 1));
    Seconds(1.5f);
    // Half-way from 5 to 10. A start value read when the step was appended would have been 0 and
    // given 5 here.
    EXPECT_NEAR(transform.Position().x, 7.5f, SequenceNear);
    Seconds(0.5f);
    EXPECT_EQ(transform.Position().x, 10);
    EXPECT_FALSE(chain.IsActive());
}

TEST_F(SequenceTest, RestartLoopsReplayEveryStepAndCall) {
    Sequence chain = Sequence::Create(*owner);
    chain.Append(Step("a", 10, 1)).AppendCallback([this] { Record("call"); });
    chain.SetLoops(2).OnComplete([this] { Record("chain.end"); });
    Seconds(1.5f);
    // The first loop left the value at 10, so a start read afresh would hold it there; the step
    // goes back to 0 and is half-way up again.
    EXPECT_NEAR(values["a"], 5, SequenceNear) << "the second loop starts from the first loop's start value";
    EXPECT_EQ(Count("call"), 1u);
    // A replayed step reports its start and end once per loop, while the chain's own completion
    // comes once, after the last.
    EXPECT_EQ(Count("a.start"), 2u);
    Seconds(0.5f);
    EXPECT_EQ(values["a"], 10);
    EXPECT_EQ(Count("call"), 2u);
    EXPECT_EQ(Count("a.end"), 2u);
    EXPECT_EQ(Count("chain.end"), 1u);
}

TEST_F(SequenceTest, YoyoChainPlaysItsStepsBackAndCallsOnlyOnTheWayForward) {
    Sequence chain = Sequence::Create(*owner);
    chain.Append(Step("a", 10, 1)).AppendCallback([this] { Record("call"); }).Append(Step("b", 10, 1));
    chain.SetLoops(2, ELoopType::Yoyo);
    Seconds(2);
    EXPECT_NEAR(values["a"], 10, SequenceNear);
    EXPECT_NEAR(values["b"], 10, SequenceNear);
    // One pass lasts 2 s and the second runs backwards: at 2.5 s b is half undone, at 3.5 s b is
    // back at 0 and a half undone, at 4 s the chain ends. The call at 1 s is passed again at 3 s
    // without firing.
    Seconds(0.5f);
    EXPECT_NEAR(values["a"], 10, SequenceNear);
    EXPECT_NEAR(values["b"], 5, SequenceNear);
    Seconds(1);
    EXPECT_NEAR(values["a"], 5, SequenceNear);
    EXPECT_EQ(values["b"], 0);
    Seconds(0.5f);
    EXPECT_EQ(values["a"], 0);
    EXPECT_FALSE(chain.IsActive());
    EXPECT_EQ(Count("call"), 1u);
}

TEST_F(SequenceTest, AStepDisplacedByALaterTweenStaysStoppedInLaterLoops) {
    float value = 0;
    auto get = [&] { return value; };
    auto set = [&](float x) { value = x; };
    Sequence chain = Sequence::Create(*owner);
    // Both tweens name the same property, Value, on the same owner, which lets the later one
    // displace the step. A loop lasts 2 s, one of step and one of interval.
    chain.Append(Tween::To(*owner, get, set, 10, 1, "Value")).AppendInterval(1).SetLoops(2);
    Tween::To(*owner, get, set, 3, 0.25f, "Value").SetDelay(0.5f);
    Seconds(1.5f);  // the later tween took the value over at 0.5 s and left it at 3
    EXPECT_EQ(value, 3);
    Seconds(1);  // the chain's second loop began at 2 s
    EXPECT_EQ(value, 3) << "the displaced step neither rewinds nor plays again";
    Seconds(1.5f);
    EXPECT_FALSE(chain.IsActive());
}

namespace {
class SequenceKill : public SequenceTest, public ::testing::WithParamInterface<bool> {};
}  // namespace

TEST_P(SequenceKill, StopsOrFinishesEveryStep) {
    bool complete = GetParam();
    Sequence chain = Sequence::Create(*owner);
    TweenHandle a = Step("a", 10, 1), b = Step("b", 10, 1);
    chain.Append(a).AppendCallback([this] { Record("call"); }).Append(b);
    chain.OnComplete([this] { Record("chain.end"); });
    Seconds(0.5f);
    // At 0.5 s step a is half-way and b has not begun. Stopping leaves them at 5 and 0; finishing
    // puts both on 10 and runs the callbacks still to come, including the call between them.
    chain.Kill(complete);
    EXPECT_FALSE(chain.IsActive());
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    Seconds(1);
    if (complete) {
        EXPECT_EQ(values["a"], 10);
        EXPECT_EQ(values["b"], 10);
    } else {
        EXPECT_NEAR(values["a"], 5, SequenceNear);
        EXPECT_EQ(values["b"], 0);
    }
    size_t calls = complete ? 1 : 0;
    EXPECT_EQ(Count("call"), calls);
    EXPECT_EQ(Count("a.end"), calls);
    EXPECT_EQ(Count("b.end"), calls);
    EXPECT_EQ(Count("chain.end"), calls);
    EXPECT_EQ(Tweens::Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Tween, SequenceKill, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Finish" : "Stop"; });

TEST_F(SequenceTest, AStepWhoseTargetIsDestroyedIsSkippedAndTheChainGoesOn) {
    Entity& doomed = Entity::Create("Doomed");
    Sequence chain = Sequence::Create(*owner);
    chain.Append(Tween::Move(doomed.GetTransform(), {1, 0, 0}, 1)).Append(Step("after", 10, 1));
    chain.OnComplete([this] { Record("chain.end"); });
    Seconds(0.5f);
    Destroy(&doomed);
    // Takes the run to 2.5 s, past the 2 s planned for both steps, so the test does not fix
    // whether the chain closes the gap left by the lost step.
    Seconds(2);
    EXPECT_EQ(values["after"], 10);
    EXPECT_EQ(Count("chain.end"), 1u);
}

TEST_F(SequenceTest, DiesSilentlyWithItsOwner) {
    float outside = 0;
    Entity& other = Entity::Create("Other");
    Sequence chain = Sequence::Create(*owner);
    // The step animates another entity that stays alive, so its end can only come from the chain's
    // owner.
    TweenHandle step = Tween::To(other, [&] { return outside; }, [&](float x) { outside = x; }, 10, 1);
    chain.Append(step).AppendCallback([this] { Record("call"); });
    chain.OnComplete([this] { Record("chain.end"); });
    Seconds(0.5f);
    Destroy(owner);
    Frames(1);
    EXPECT_FALSE(chain.IsActive());
    float left = outside;
    Seconds(1);
    EXPECT_EQ(outside, left) << "its steps end with it";
    EXPECT_FALSE(step.IsActive());
    EXPECT_EQ(Count("call"), 0u);
    EXPECT_EQ(Count("chain.end"), 0u);
    EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(SequenceTest, RefusesStepsItCannotTakeAndSaysWhy) {
    TweenHandle started = Step("started", 1, 1);
    Frames(1);
    Sequence chain = Sequence::Create(*owner);
    chain.Append(started);
    EXPECT_TRUE(HasLog(ELogLevel::Error, {"step refused", "already started"}));

    Sequence other = Sequence::Create(*owner);
    TweenHandle taken = Step("taken", 1, 1);
    other.Append(taken);
    chain.Append(taken);
    EXPECT_TRUE(HasLog(ELogLevel::Error, {"step refused", "already in a chain"}));

    chain.Append(chain);
    EXPECT_TRUE(HasLog(ELogLevel::Error, {"step refused", "itself"}));

    chain.Append(Step("endless", 1, 1).SetLoops(-1));
    EXPECT_TRUE(HasLog(ELogLevel::Error, {"step refused", "endless"}));

    // None of the four refused steps took room on the timeline, and the refusal left the other
    // chain's step in place.
    EXPECT_EQ(chain.Duration(), 0);
    EXPECT_FLOAT_EQ(other.Duration(), 1);
    Seconds(0.5f);
    // The tween has run for half a second and at most one frame more, about 0.517, which the
    // tolerance of 0.02 covers.
    EXPECT_NEAR(values["started"], 0.5f, 0.02f) << "a refused step runs on its own";
}
