/*
 * Plays the Unit test graph on a small knight hierarchy and checks what the Animator does frame by
 * frame: which state it is in, which events it raises, and what it writes to transforms and
 * sprites. A test sets parameters or calls Play, advances the game with Frames or Seconds, then
 * reads the result; a parameter takes effect on the state only when a frame runs, while Play
 * switches at once. Events are recorded on two routes, the EventFired listener and a receiver
 * component on the knight. Expected numbers depend on the fixed frame time, where 6 frames make
 * 0.1 s, and on the keys in the test clips.
 */
#include <fmt/format.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/assets/JsonValue.h"
#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"
#include "engine/render/SpriteVisual.h"
#include "engine/time/Time.h"
#include "tests/support/CaseName.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {

/// Notes every animation event it receives.
class EventRecorder : public Component, public IAnimationEventReceiver {
public:
    std::vector<std::string> received;
    void OnAnimationEvent(std::string_view name) override { received.emplace_back(name); }
};

// The time is kept beside the name so that the timing tests can tell on which frame an event was
// raised.
struct Fired {
    std::string name;
    double at;  // game seconds since start
};

/// A knight (with the animator playing Animations/Test/Unit), its Body (a SpriteVisual) and Body/Arm.
class AnimatorTest : public Tarvolin::Testing::EngineTest {
protected:
    // The names and nesting matter: clip keys find their targets by path under the knight, such as
    // Body/Arm. The children are made before SetGraph, because a path without an entity is already
    // reported once the graph is set.
    void SetUp() override {
        EngineTest::SetUp();
        knight = &Entity::Create("Knight");
        body = &Entity::Create("Body", &knight->GetTransform());
        visual = &body->Add<SpriteVisual>();
        arm = &Entity::Create("Arm", &body->GetTransform());
        recorder = &knight->Add<EventRecorder>();
        animator = &knight->Add<Animator>();
        animator->SetGraph("Animations/Test/Unit");
        // Listens from the start, so `fired` also holds events raised on the first frame of a
        // state, such as Lift at 0.
        firedSubscription =
            animator->EventFired.Add([this](const std::string& name) { fired.push_back({name, Time::TimeSinceStart()}); });
    }

    [[nodiscard]] std::vector<std::string> FiredNames() const {
        std::vector<std::string> names;
        for (auto& f : fired) names.push_back(f.name);
        return names;
    }

    Entity* knight = nullptr;
    Entity* body = nullptr;
    Entity* arm = nullptr;
    SpriteVisual* visual = nullptr;
    EventRecorder* recorder = nullptr;
    Animator* animator = nullptr;
    std::vector<Fired> fired;
    Subscription firedSubscription;
};

// Leaves room for float rounding but not for a frame too many or too few: one frame moves the
// normalized time of a 0.5 s clip by about 0.033.
constexpr float AnimatorNear = 1e-3f;

}  // namespace

TEST_F(AnimatorTest, StartsInTheEntryStateWithTheGraphsDefaults) {
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_FALSE(animator->IsTriggerSet("Attack"));
    EXPECT_FALSE(animator->GetBool("Moving"));
    EXPECT_EQ(animator->GetFloat("SpeedModifier"), 1);
    EXPECT_EQ(animator->GetInteger("Variant"), 0);
    // The fixture's hierarchy has an entity for every path Unit keys, so setting the graph must
    // log no warning.
    EXPECT_FALSE(HasLog(ELogLevel::Warning, {"Animator"}));
}

// The two speeds multiply: the event sits at 0.5 s in the clip, so speed 2 with modifier 2 gives
// 0.5 / 4 = 0.125 s.
struct EventTimingCase {
    float animatorSpeed;
    float speedModifier;
    double expectedSeconds;
};

class AnimatorEventTiming : public AnimatorTest, public ::testing::WithParamInterface<EventTimingCase> {};

TEST_P(AnimatorEventTiming, FiresTheEventOnceAtItsAuthoredTimeDividedByTheSpeed) {
    animator->SetSpeed(GetParam().animatorSpeed);
    animator->SetFloat("SpeedModifier", GetParam().speedModifier);
    animator->SetTrigger("Attack");
    // Long enough for the slowest case, due at 0.5 s. At combined speed 4 it is 3.8 s of playing,
    // so the single event also shows that the attack does not repeat.
    Seconds(0.95f);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].name, "PerformAttack");
    // On the first frame whose end reaches the event's moment.
    EXPECT_GE(fired[0].at, GetParam().expectedSeconds - 1e-6);
    // An event can be late by less than one frame. Due at 0.125 s, which is 7.5 frames, it is
    // raised on the eighth, at about 0.133 s.
    EXPECT_LT(fired[0].at, GetParam().expectedSeconds + FrameTime);
    EXPECT_EQ(recorder->received, std::vector<std::string>{"PerformAttack"});
}

INSTANTIATE_TEST_SUITE_P(Speeds, AnimatorEventTiming,
                         ::testing::Values(EventTimingCase{1, 1, 0.5}, EventTimingCase{1, 2, 0.25},
                                           EventTimingCase{2, 1, 0.25}, EventTimingCase{2, 2, 0.125}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in test
                             // names. Whole speeds print without a point, as in Speed1Modifier2; a
                             // speed of 0.5 would need another format.
                             const EventTimingCase& c = info.param;
                             return fmt::format("Speed{}Modifier{}", c.animatorSpeed, c.speedModifier);
                         });

TEST_F(AnimatorTest, FiresEachEventOncePerLoop) {
    animator->SetBool("Moving", true);  // Walk: 0.5 s loop, "Lift" at 0, "Step" at 0.25
    // Lift falls at 0, 0.5, 1 and 1.5 s and Step at 0.25, 0.75 and 1.25 s; the next Step, at 1.75
    // s, is not reached.
    Seconds(1.6f);
    EXPECT_EQ(FiredNames(), (std::vector<std::string>{"Lift", "Step", "Lift", "Step", "Lift", "Step", "Lift"}));
}

TEST_F(AnimatorTest, FiresEveryEventAFrameCrossesInOrderEvenOverSeveralLoops) {
    animator->SetBool("Moving", true);
    animator->SetSpeed(1.3f / FrameTime);  // one frame plays 1.3 s: two loops and a half
    Frames(1);
    EXPECT_EQ(FiredNames(), (std::vector<std::string>{"Lift", "Step", "Lift", "Step", "Lift", "Step"}));
    fired.clear();
    // The second frame goes on from 1.3 s, so it begins with the Lift at 1.5 s and ends with the
    // one at 2.5 s. Nothing from the first frame is raised again.
    Frames(1);  // 1.3 .. 2.6 s
    EXPECT_EQ(FiredNames(), (std::vector<std::string>{"Lift", "Step", "Lift", "Step", "Lift"}));
}

TEST_F(AnimatorTest, StopsRaisingTheOldClipsEventsWhenAListenerStartsAnotherState) {
    // The frame would cross six Walk events, but the first one makes this listener call Play in
    // the middle of raising them. The other five belong to a state that has been left and must be
    // dropped.
    Subscription replay = animator->EventFired.Add([this](const std::string&) { animator->Play("Slide"); });
    animator->SetBool("Moving", true);
    animator->SetSpeed(1.3f / FrameTime);
    Frames(1);
    EXPECT_EQ(FiredNames(), std::vector<std::string>{"Lift"});
    EXPECT_EQ(recorder->received, std::vector<std::string>{"Lift"}) << "the event being raised still reaches everyone";
    EXPECT_EQ(animator->CurrentStateName(), "Slide");
}

TEST_F(AnimatorTest, CallsOnlyRunningReceivers) {
    // A second receiver on the same entity, so that being disabled is the only difference between
    // the two.
    auto& disabled = knight->Add<EventRecorder>();
    disabled.SetEnabled(false);
    animator->SetTrigger("Attack");
    Seconds(0.6f);
    EXPECT_EQ(recorder->received, std::vector<std::string>{"PerformAttack"});
    EXPECT_TRUE(disabled.received.empty());
}

struct TransitionCase {
    const char* name;
    std::function<void(Animator&)> set;
    const char* expectedState;
};

// Every case starts in Idle with the graph's defaults, and a single frame must be enough to take
// the transition.
class AnimatorTransitions : public AnimatorTest, public ::testing::WithParamInterface<TransitionCase> {};

TEST_P(AnimatorTransitions, TakeTheTransitionWhoseConditionsHold) {
    GetParam().set(*animator);
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), GetParam().expectedState) << GetParam().name;
}

// The cases that expect Idle mark the edges of a condition: 0.5 is not greater than the threshold,
// 1 is not the wanted Variant, and a trigger reset before the frame counts as never set.
INSTANTIATE_TEST_SUITE_P(
    Conditions, AnimatorTransitions,
    ::testing::Values(TransitionCase{"trigger set", [](Animator& a) { a.SetTrigger("Attack"); }, "Attack"},
                      TransitionCase{"bool equals", [](Animator& a) { a.SetBool("Moving", true); }, "Walk"},
                      TransitionCase{"float greater", [](Animator& a) { a.SetFloat("Speed", 0.8f); }, "Run"},
                      TransitionCase{"float greater is strict", [](Animator& a) { a.SetFloat("Speed", 0.5f); }, "Idle"},
                      TransitionCase{"int equals", [](Animator& a) { a.SetInteger("Variant", 2); }, "Slide"},
                      TransitionCase{"int not equal", [](Animator& a) { a.SetInteger("Variant", 1); }, "Idle"},
                      TransitionCase{"trigger reset", [](Animator& a) { a.SetTrigger("Attack"); a.ResetTrigger("Attack"); }, "Idle"}),
    Tarvolin::Testing::ByName{});

TEST_F(AnimatorTest, ReturnsWhenTheBoolOrFloatNoLongerHolds) {
    animator->SetBool("Moving", true);
    Frames(1);
    // The bool is cleared before the float is tried, so that the way to Run starts from Idle and
    // not from Walk.
    animator->SetBool("Moving", false);
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    animator->SetFloat("Speed", 1);
    Frames(1);
    ASSERT_EQ(animator->CurrentStateName(), "Run");
    animator->SetFloat("Speed", 0.2f);
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, ConsumesATriggerOnlyWhenATransitionTakesIt) {
    animator->SetTrigger("Attack");
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Attack");
    EXPECT_FALSE(animator->IsTriggerSet("Attack"));
    animator->SetTrigger("Attack");  // no transition out of Attack uses it: it waits
    // Now about 0.52 s into the attack: its event at 0.5 s has been raised, and the second trigger
    // is still unused.
    Seconds(0.5f);
    EXPECT_TRUE(animator->IsTriggerSet("Attack"));
    EXPECT_EQ(fired.size(), 1u);
    Seconds(0.55f);  // past the exit time, back in Idle, and straight into a second attack
    EXPECT_EQ(animator->CurrentStateName(), "Attack");
    EXPECT_FALSE(animator->IsTriggerSet("Attack"));
}

// Attack lasts 1 s at normal speed, so 0.9 s is still inside it and 1.05 s is past its end.
TEST_F(AnimatorTest, WaitsForTheExitTimeBeforeLeaving) {
    animator->SetTrigger("Attack");
    Seconds(0.9f);
    EXPECT_EQ(animator->CurrentStateName(), "Attack");
    EXPECT_NEAR(animator->NormalizedTime(), 0.9f, FrameTime);
    Seconds(0.15f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, AnyStateTransitionLeavesEveryOtherStateButDoesNotRestartItsTarget) {
    animator->SetBool("Moving", true);
    Frames(1);
    // Variant stays 2 from here on, so the condition for Slide holds on every later frame too.
    animator->SetInteger("Variant", 2);
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Slide");
    Frames(10);
    // The frame that takes the transition also plays the new state, hence 11 frames and not 10.
    // Had Slide been restarted on each frame, the value would stay near 0.033 instead of reaching
    // 0.367.
    EXPECT_NEAR(animator->NormalizedTime(), 11 * FrameTime / 0.5f, AnimatorNear) << "Slide keeps playing";
}

TEST_F(AnimatorTest, PlaysAStateByNameFromItsStart) {
    animator->SetBool("Moving", true);
    Frames(5);
    // Moving stays true, which must not pull the animator out of Slide early; it only matters
    // again once Slide has ended and Idle is reached.
    animator->Play("Slide");
    EXPECT_EQ(animator->CurrentStateName(), "Slide");
    EXPECT_EQ(animator->NormalizedTime(), 0);
    Frames(3);
    EXPECT_EQ(animator->CurrentStateName(), "Slide");
    EXPECT_NEAR(animator->NormalizedTime(), 3 * FrameTime / 0.5f, AnimatorNear);
    // 0.55 s in all, just past the 0.5 s that Slide lasts.
    Seconds(0.5f);
    EXPECT_EQ(animator->CurrentStateName(), "Walk") << "back to Idle after Slide's exit time, and on to Walk";
}

struct UnknownNameCase {
    const char* name;
    std::function<void(Animator&)> call;
    const char* fragment;
};

class AnimatorUnknownNames : public AnimatorTest, public ::testing::WithParamInterface<UnknownNameCase> {};

// A wrong name and a wrong type are treated alike: the call is ignored and the warning names the
// entity, the graph and the parameter or state. The getter case shows that reading an unknown name
// warns as well and gives false.
TEST_P(AnimatorUnknownNames, LogAWarningAndChangeNothing) {
    GetParam().call(*animator);
    EXPECT_TRUE(HasLog(ELogLevel::Warning, {"Knight", "Animations/Test/Unit", GetParam().fragment})) << GetParam().name;
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_FALSE(animator->IsTriggerSet("Attack"));
    EXPECT_FALSE(animator->GetBool("Moving"));
    EXPECT_EQ(animator->GetFloat("Speed"), 0);
    EXPECT_EQ(animator->GetInteger("Variant"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, AnimatorUnknownNames,
    ::testing::Values(UnknownNameCase{"play", [](Animator& a) { a.Play("Flying"); }, "no state 'Flying'"},
                      UnknownNameCase{"trigger", [](Animator& a) { a.SetTrigger("Jump"); }, "no parameter 'Jump'"},
                      UnknownNameCase{"bool", [](Animator& a) { a.SetBool("Jump", true); }, "no parameter 'Jump'"},
                      UnknownNameCase{"float", [](Animator& a) { a.SetFloat("Jump", 1); }, "no parameter 'Jump'"},
                      UnknownNameCase{"int", [](Animator& a) { a.SetInteger("Jump", 2); }, "no parameter 'Jump'"},
                      UnknownNameCase{"getter", [](Animator& a) { EXPECT_FALSE(a.GetBool("Jump")); }, "no parameter 'Jump'"},
                      UnknownNameCase{"bool as float", [](Animator& a) { a.SetFloat("Moving", 1); }, "'Moving' is of type Bool, not Float"},
                      UnknownNameCase{"float as trigger", [](Animator& a) { a.SetTrigger("Speed"); }, "'Speed' is of type Float, not Trigger"},
                      UnknownNameCase{"int as bool", [](Animator& a) { a.SetBool("Variant", true); }, "'Variant' is of type Int, not Bool"}),
    Tarvolin::Testing::ByName{});

TEST_F(AnimatorTest, InterpolatesTransformKeysOnChildrenFoundByPath) {
    // Starts away from the keyed values: x and y must be overwritten by the clip, while z must
    // keep its 2.
    body->GetTransform().SetLocalPosition({5, 5, 2});
    animator->SetBool("Moving", true);
    Frames(6);  // 0.1 s into Walk
    EXPECT_NEAR(body->GetTransform().LocalPosition().x, 0, AnimatorNear);
    EXPECT_NEAR(body->GetTransform().LocalPosition().y, 0.4f, AnimatorNear);
    EXPECT_EQ(body->GetTransform().LocalPosition().z, 2) << "z is not keyed";
    EXPECT_NEAR(arm->GetTransform().LocalRotation(), 18, AnimatorNear);
    EXPECT_NEAR(arm->GetTransform().LocalScale().x, 1.2f, AnimatorNear);
    EXPECT_NEAR(arm->GetTransform().LocalScale().y, 1.4f, AnimatorNear);
    // The height rises by 4 per second to 1 at 0.25 s and falls at the same rate, so 0.05 s past
    // the peak it is 0.8.
    Frames(12);  // 0.3 s: past the position peak at 0.25
    EXPECT_NEAR(body->GetTransform().LocalPosition().y, 0.8f, AnimatorNear);
    Frames(15);  // 0.55 s: wrapped to 0.05
    EXPECT_NEAR(body->GetTransform().LocalPosition().y, 0.2f, AnimatorNear);
    EXPECT_NEAR(arm->GetTransform().LocalRotation(), 9, AnimatorNear);
}

// Sprites cannot be blended, so the last key reached holds until the next one. Colours are
// interpolated: green is 1 minus the time in seconds, 0.75 after 0.25 s and 0.4 after 0.6 s.
TEST_F(AnimatorTest, StepsSpritesAndBlendsColours) {
    animator->SetTrigger("Attack");
    Frames(15);  // 0.25 s
    ASSERT_NE(visual->GetSprite(), nullptr);
    EXPECT_EQ(visual->GetSprite()->Path(), "Sprites/Test/Square.svg");
    EXPECT_NEAR(visual->GetColor().g, 0.75f, AnimatorNear);
    Frames(21);  // 0.6 s
    ASSERT_NE(visual->GetSprite(), nullptr);
    EXPECT_EQ(visual->GetSprite()->Path(), "Sprites/Test/Banner.svg");
    EXPECT_NEAR(visual->GetColor().r, 1, AnimatorNear);
    EXPECT_NEAR(visual->GetColor().g, 0.4f, AnimatorNear);
    EXPECT_NEAR(visual->GetColor().b, 0.4f, AnimatorNear);
}

TEST_F(AnimatorTest, KeepsPlayingOnAnEntityDetachedFromItsParent) {
    Entity& army = Entity::Create("Army");
    knight->GetTransform().SetParent(&army.GetTransform());
    animator->SetBool("Moving", true);
    Frames(3);
    // The knight must leave the army before it is destroyed, so that only the old parent goes.
    // Walk goes on where it was: 3 frames before and 3 after make 0.1 s.
    knight->GetTransform().SetParent(nullptr);
    Destroy(&army);
    Frames(3);  // 0.1 s into Walk
    EXPECT_EQ(animator->CurrentStateName(), "Walk");
    EXPECT_NEAR(body->GetTransform().LocalPosition().y, 0.4f, AnimatorNear);
    // 0.3 s in all: past Step at 0.25 s but short of the next Lift at 0.5 s. A restart of the clip
    // would have raised Lift twice.
    Seconds(0.2f);
    EXPECT_EQ(FiredNames(), (std::vector<std::string>{"Lift", "Step"}));
}

TEST_F(AnimatorTest, PlaysByRealTimeOnlyWhenAskedTo) {
    animator->SetBool("Moving", true);
    // With time stopped, transitions are still taken, but the new state does not advance until
    // unscaled time is switched on.
    Time::SetTimeScale(0);
    Frames(6);
    EXPECT_EQ(animator->CurrentStateName(), "Walk");
    EXPECT_EQ(animator->NormalizedTime(), 0);
    animator->SetUnscaledTime(true);
    Frames(6);
    EXPECT_NEAR(animator->NormalizedTime(), 6 * FrameTime / 0.5f, AnimatorNear);
    EXPECT_NEAR(body->GetTransform().LocalPosition().y, 0.4f, AnimatorNear);
}

TEST_F(AnimatorTest, BindsANewGraphWithItsDefaultsAndEntryState) {
    animator->SetBool("Moving", true);
    Frames(1);
    // Replaces the graph while Walk plays. The old state and parameters must go with it, and the
    // missing entry state of Broken falls back to Stand.
    animator->SetGraph("Animations/Test/Broken");
    EXPECT_EQ(animator->CurrentStateName(), "Stand");
    EXPECT_FALSE(animator->HasParameter("Moving"));
    EXPECT_TRUE(animator->HasState("Land"));
    EXPECT_TRUE(HasLog(ELogLevel::Warning, {"no entity at path 'Nowhere' under 'Knight'"}));
    animator->SetTrigger("Hit");
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Land") << "the one usable transition";
}

TEST_F(AnimatorTest, DoesNothingWithoutAGraph) {
    // Without a graph, frames pass with no current state, and Play warns with "(no graph)" where
    // the graph's path would be.
    animator->SetGraph("");
    Frames(2);
    EXPECT_EQ(animator->CurrentStateName(), "");
    animator->Play("Idle");
    EXPECT_TRUE(HasLog(ELogLevel::Warning, {"Animator on 'Knight' (no graph)", "no state 'Idle'"}));
}

TEST_F(AnimatorTest, IsAuthoredInATemplateWithItsGraphAndSpeed) {
    std::string error;
    // The children repeat the knight's Body and Arm, so the clip paths of Unit also find their
    // targets under the archer.
    auto document = JsonValue::Parse(R"({"name": "Archer", "components": [
        {"type": "Animator", "graph": "Animations/Test/Unit", "speed": 2}],
        "children": [{"name": "Body", "children": [{"name": "Arm"}]}]})", error);
    ASSERT_TRUE(document.has_value()) << error;
    auto authored = Template::FromJson(*document, "test");
    ASSERT_NE(authored, nullptr);
    Entity& archer = Templates::Copy(*authored);
    auto* copy = archer.Find<Animator>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GraphPath(), "Animations/Test/Unit");
    EXPECT_EQ(copy->Speed(), 2);
    copy->SetBool("Moving", true);
    // The authored speed must survive the copy: 3 frames are 0.05 s, doubled to 0.1 s, where the
    // height is 0.4 as for the knight.
    Frames(3);  // 0.1 s into Walk at speed 2
    EXPECT_NEAR(archer.GetTransform().FindChild("Body")->LocalPosition().y, 0.4f, AnimatorNear);
}
