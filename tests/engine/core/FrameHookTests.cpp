/*
 * Checks which per-frame hooks the engine calls on a component. A hook that a type leaves as
 * Component has it can be skipped, so the flags that record this must be right for inherited and
 * private overrides too. One group of tests compares those compile-time flags per type; the other
 * runs frames and reads hookCalls, the shared list to which the test components add a word per
 * call. The fixture empties that list before each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {
std::vector<std::string> hookCalls;

class Silent : public Component {};

class Stepper : public Component {
public:
    void OnPhysicsStep() override { hookCalls.push_back("step"); }
};

/// Overrides OnFrame and OnAfterFrame; its subclass below declares neither and must still get both.
class Framer : public Component {
public:
    void OnFrame() override { hookCalls.push_back("frame"); }
    void OnAfterFrame() override { hookCalls.push_back("after"); }
};
// Must get the same flags as its base: what counts is whether Component's version is replaced, not
// which class replaces it.
class InheritsFramer : public Framer {};

/// A hook overridden out of reach of outside code is still an override.
class HiddenFramer : public Component {
private:
    void OnFrame() override { hookCalls.push_back("frame"); }
};

class FrameHooks : public Tarvolin::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        hookCalls.clear();
    }
};

struct KeptHooksCase {
    const char* name;
    // True means the hook is not overridden. The first three are the expected answers, the next
    // three what the engine's traits say.
    bool keepsOnFrame, keepsOnAfterFrame, keepsOnPhysicsStep;
    bool actualOnFrame, actualOnAfterFrame, actualOnPhysicsStep;
};

template <typename T>
KeptHooksCase Case(const char* name, bool frame, bool after, bool step) {
    // The traits are fixed per type at compile time, so they are copied here into plain values
    // that a parameterized test can carry.
    return {name, frame, after, step, Detail::KeepsOnFrame<T>, Detail::KeepsOnAfterFrame<T>,
            Detail::KeepsOnPhysicsStep<T>};
}

class KeptHooks : public ::testing::TestWithParam<KeptHooksCase> {};
}  // namespace

TEST_P(KeptHooks, AreThoseItsTypeLeavesAsComponentHasThem) {
    const KeptHooksCase& c = GetParam();
    EXPECT_EQ(c.actualOnFrame, c.keepsOnFrame);
    EXPECT_EQ(c.actualOnAfterFrame, c.keepsOnAfterFrame);
    EXPECT_EQ(c.actualOnPhysicsStep, c.keepsOnPhysicsStep);
}

INSTANTIATE_TEST_SUITE_P(
    Types, KeptHooks,
    ::testing::Values(Case<Silent>("OverridesNothing", true, true, true),
                      Case<Stepper>("OverridesThePhysicsStep", true, true, false),
                      Case<Framer>("OverridesFrameAndAfterFrame", false, false, true),
                      Case<InheritsFramer>("InheritsOverridesFromItsBase", false, false, true),
                      Case<HiddenFramer>("HidesItsOverride", false, true, true)),
    [](const ::testing::TestParamInfo<KeptHooksCase>& info) { return std::string(info.param.name); });

TEST_F(FrameHooks, EveryOverriddenHookRunsWhereverTheOverrideIsDeclared) {
    Entity& e = Entity::Create("E");
    e.Add<Silent>();
    e.Add<InheritsFramer>();
    e.Add<HiddenFramer>();
    e.Add<Stepper>();
    Seconds(0.02f);  // at least one physics step
    ASSERT_FALSE(hookCalls.empty());
    // Two components record "frame" on a frame, InheritsFramer and HiddenFramer, but only the
    // first of them also records "after". The ratio of two therefore holds for any number of
    // frames and fails if either override is missed.
    EXPECT_EQ(std::count(hookCalls.begin(), hookCalls.end(), "frame"), 2 * std::count(hookCalls.begin(), hookCalls.end(), "after"));
    EXPECT_GE(std::count(hookCalls.begin(), hookCalls.end(), "step"), 1);
}

// A component handed over already made, its type unknown to the engine, keeps every hook.
TEST_F(FrameHooks, AComponentMadeElsewhereGetsEveryHook) {
    Entity& e = Entity::Create("E");
    // Handing over a pointer uses the other form of Add, which cannot work out the flags from a
    // template argument as Add<Framer>() can.
    e.Add(std::make_unique<Framer>());
    e.Add(std::make_unique<Stepper>());
    Seconds(0.02f);
    EXPECT_NE(std::find(hookCalls.begin(), hookCalls.end(), "frame"), hookCalls.end());
    EXPECT_NE(std::find(hookCalls.begin(), hookCalls.end(), "after"), hookCalls.end());
    EXPECT_NE(std::find(hookCalls.begin(), hookCalls.end(), "step"), hookCalls.end());
}

// Each hook walks its own list: a component that leaves one walk by being destroyed leaves all of them, and the
// survivors keep their order in each.
TEST_F(FrameHooks, DestroyingOneComponentKeepsTheOthersInOrderInEveryHook) {
    class Tagged : public Component {
    public:
        std::string tag;
        void OnFrame() override { hookCalls.push_back(tag + ".frame"); }
        void OnPhysicsStep() override { hookCalls.push_back(tag + ".step"); }
    };
    Entity& e = Entity::Create("E");
    std::vector<Tagged*> tagged;
    for (const char* tag : {"a", "b", "c"}) {
        Tagged& t = e.Add<Tagged>();
        t.tag = tag;
        tagged.push_back(&t);
    }
    // Lets all three components take part in a frame before the middle one is destroyed, so it has
    // to be taken out of walks that are already running.
    Frames(1);
    Destroy(tagged[1]);
    // Destroy takes effect later; this frame lets it happen, and the list is cleared afterwards so
    // that only calls made without b are judged.
    Frames(1);
    hookCalls.clear();
    Seconds(0.02f);
    std::vector<std::string> frames, steps;
    // The conditional picks one of the two vectors by reference, so each call lands in its own
    // list with the order kept.
    for (const std::string& call : hookCalls) (call.ends_with(".frame") ? frames : steps).push_back(call);
    // The first two steps are compared below, so there must be at least two: one physics step
    // records a and c.
    ASSERT_GE(steps.size(), 2u);
    EXPECT_EQ((std::vector<std::string>(frames.begin(), frames.begin() + 2)),
              (std::vector<std::string>{"a.frame", "c.frame"}));
    EXPECT_EQ((std::vector<std::string>(steps.begin(), steps.begin() + 2)), (std::vector<std::string>{"a.step", "c.step"}));
    // The comparisons above see only the first two entries of each list; this rules out a call to
    // b anywhere later.
    EXPECT_EQ(std::count_if(hookCalls.begin(), hookCalls.end(), [](const std::string& s) { return s.starts_with("b."); }), 0);
}
