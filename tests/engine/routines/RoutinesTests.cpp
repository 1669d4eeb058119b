/*
 * Runs coroutines on host components and checks at which frame and stage each wait ends, and what
 * ends a routine early. The fixture builds a parent entity with a child that carries a Probe;
 * tests start routines on it, advance time with Frames or Tick, and then read counters and flags
 * the routines wrote. LiveToken's shared count shows whether coroutine frames were released.
 * Expected times assume 60 frames to the second. Routines write to the test's locals through
 * references or pointers, so those locals have to outlive every resumption.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Scenes.h"
#include "engine/routines/Routines.h"
#include "engine/time/Time.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

/// Counts live instances: a routine keeps one as a local to show when its frame is released.
struct LiveToken {
    // Shared by all tests in the program, so the fixture sets it back to zero before each one.
    static inline int live = 0;
    LiveToken() { ++live; }
    // Copies count too, which keeps the total balanced when a token is passed by value into a
    // coroutine frame. Declaring this also rules out an implicit move, so moved tokens come
    // through here.
    LiveToken(const LiveToken&) { ++live; }
    ~LiveToken() { --live; }
};

/// A host that counts its late frame hooks (so a routine can tell the stage it resumed at) and can run
/// test code from inside a frame.
class Probe : public Component {
public:
    // Equals the frame number once this frame's late hook has run, provided the host has been
    // active since the first frame.
    int afterFrames = 0;
    std::function<void(Probe&)> onFrame;
    // Has to be set before the component is added to an entity, because the hook runs as part of
    // being added.
    std::function<void(Probe&)> onCreated;

    void OnCreated() override {
        if (onCreated) onCreated(*this);
    }
    void OnFrame() override {
        if (onFrame) onFrame(*this);
    }
    void OnAfterFrame() override { ++afterFrames; }
};

/// Where and when a routine went on after its wait.
struct Resumed {
    Probe* host = nullptr;
    uint64_t frame = 0;
    // Record never writes Input, and no case expects frame 0, so a routine that never went on
    // cannot pass by its defaults.
    EFrameStage stage = EFrameStage::Input;

    void Record() {
        frame = Time::FrameCount();
        // OnAfterFrame of this frame has run by the end-of-frame stage, not yet at the routines stage.
        stage = host->afterFrames == int(frame) ? EFrameStage::EndOfFrame : EFrameStage::Routines;
    }
};

/// Tables name their rows: in test names and in failure messages.
struct RowName {
    template <typename Row>
    std::string operator()(const testing::TestParamInfo<Row>& info) const {
        return info.param.name;
    }
};
// GoogleTest finds PrintTo through the namespace of the row type and would otherwise print a row
// as raw bytes. The constraint keeps this overload to types that have a name.
template <typename Row>
    requires requires(const Row& row) { row.name; }
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

// Its token lives as long as the wait, so a nested or stopped Sleep shows up in the live count.
Routine Sleep(float seconds) {
    LiveToken token;
    co_await WaitSeconds(seconds);
}

// Never ends by itself: after n frames the count has grown by n, and it stays put from the moment
// the routine is stopped. The pointer has to stay valid until then.
Routine CountFrames(int* count) {
    LiveToken token;
    for (;;) {
        co_await NextFrame();
        ++*count;
    }
}

class ARoutine : public Tarvolin::Testing::EngineTest {
protected:
    void SetUp() override {
        // The engine's own setup comes first, since the entities below are created in it.
        EngineTest::SetUp();
        LiveToken::live = 0;
        parent = &Entity::Create("Parent");
        // A child of parent, so that deactivating or destroying the parent reaches the host too.
        entity = &Entity::Create("Host", &parent->GetTransform());
        host = &entity->Add<Probe>();
    }

    Entity* parent = nullptr;
    Entity* entity = nullptr;
    Probe* host = nullptr;
};

// --- each wait -----------------------------------------------------------------------------------------------

struct WaitCase {
    const char* name;
    // Takes its state as a parameter because a coroutine copies its parameters, references
    // included, into its frame, whereas lambda captures stay in the closure object, which may be
    // gone when the routine resumes.
    std::function<Routine(Resumed&)> routine;
    uint64_t startFrame;  // 0: before the first frame, from outside the loop; else inside that frame's OnFrame
    uint64_t frame;
    EFrameStage stage;
};

// Half a second is 30 frames, so a wait begun inside frame 3 ends at frame 33. OnFrame runs before
// the routines stage of the same frame: a condition that already holds therefore ends its wait in
// frame 3, while NextFrame begun there waits for frame 4.
const WaitCase waitCases[] = {
    {"NextFrame", [](Resumed& r) -> Routine { co_await NextFrame(); r.Record(); }, 0, 1, EFrameStage::Routines},
    {"NextFrameFromInsideAFrame", [](Resumed& r) -> Routine { co_await NextFrame(); r.Record(); }, 3, 4,
     EFrameStage::Routines},
    {"TwoNextFrames",
     [](Resumed& r) -> Routine {
         co_await NextFrame();
         // Begun during the walk of frame 1, so it cannot end in that same walk and goes on in
         // frame 2.
         co_await NextFrame();
         r.Record();
     },
     0, 2, EFrameStage::Routines},
    {"EndOfFrame", [](Resumed& r) -> Routine { co_await EndOfFrame(); r.Record(); }, 0, 1, EFrameStage::EndOfFrame},
    {"EndOfFrameFromInsideAFrame", [](Resumed& r) -> Routine { co_await EndOfFrame(); r.Record(); }, 3, 3,
     EFrameStage::EndOfFrame},
    {"NextFrameThenEndOfFrame",
     [](Resumed& r) -> Routine {
         co_await NextFrame();
         // The end-of-frame stage of frame 1 is still to come, so this wait ends within the same
         // frame.
         co_await EndOfFrame();
         r.Record();
     },
     0, 1, EFrameStage::EndOfFrame},
    {"TwoEndsOfFrame",
     [](Resumed& r) -> Routine {
         co_await EndOfFrame();
         // Begun at the end-of-frame stage itself, so it has to wait for that stage of the next
         // frame.
         co_await EndOfFrame();
         r.Record();
     },
     0, 2, EFrameStage::EndOfFrame},
    {"GameSeconds", [](Resumed& r) -> Routine { co_await WaitSeconds(0.5f); r.Record(); }, 0, 30,
     EFrameStage::Routines},
    {"GameSecondsFromInsideAFrame", [](Resumed& r) -> Routine { co_await WaitSeconds(0.5f); r.Record(); }, 3, 33,
     EFrameStage::Routines},
    {"RealSeconds", [](Resumed& r) -> Routine { co_await WaitRealSeconds(0.5f); r.Record(); }, 0, 30,
     EFrameStage::Routines},
    {"Until",
     [](Resumed& r) -> Routine {
         co_await Until([] { return Time::FrameCount() >= 5; });
         r.Record();
     },
     0, 5, EFrameStage::Routines},
    {"UntilAlreadyTrueFromInsideAFrame",
     [](Resumed& r) -> Routine {
         co_await Until([] { return true; });
         r.Record();
     },
     3, 3, EFrameStage::Routines},
    {"While",
     [](Resumed& r) -> Routine {
         // The condition first turns false in frame 7, and the routine goes on in that frame's
         // walk.
         co_await While([] { return Time::FrameCount() < 7; });
         r.Record();
     },
     0, 7, EFrameStage::Routines},
    // A scene operation runs at the start of the next frame; the wait ends whether it succeeded or not.
    {"WaitForOperation",
     [](Resumed& r) -> Routine {
         co_await WaitFor(Scenes::Unload("Tests/NotLoaded"));
         r.Record();
     },
     0, 1, EFrameStage::Routines},
    {"AwaitOperation",
     [](Resumed& r) -> Routine {
         // Awaiting the operation directly behaves exactly like wrapping it in WaitFor.
         co_await Scenes::Unload("Tests/NotLoaded");
         r.Record();
     },
     0, 1, EFrameStage::Routines},
    // A nested routine is a call: the caller goes on in the walk in which the child ends (0.25 s = frame 15).
    {"NestedRoutine",
     [](Resumed& r) -> Routine {
         co_await Sleep(0.25f);
         r.Record();
     },
     0, 15, EFrameStage::Routines},
    // The other routine started after this one, so this one was already checked when the other ended.
    {"AnotherRoutine",
     [](Resumed& r) -> Routine {
         // Awaits a handle to an independent routine rather than a nested one, which costs one
         // frame more: 16 instead of 15.
         co_await StartRoutine(*r.host, Sleep(0.25f));
         r.Record();
     },
     0, 16, EFrameStage::Routines},
    // Started during the routines walk of frame 1, it is first checked by the walk of frame 2.
    {"StartedByARoutineDuringAWalk",
     [](Resumed& r) -> Routine {
         co_await NextFrame();
         StartRoutine(*r.host, [](Resumed& inner) -> Routine {
             co_await Until([] { return true; });
             inner.Record();
         }(r));
     },
     0, 2, EFrameStage::Routines},
};

class EachWait : public ARoutine, public testing::WithParamInterface<WaitCase> {};

TEST_P(EachWait, EndsAtTheFrameAndStageItNames) {
    const WaitCase& c = GetParam();
    Resumed resumed{host};
    if (c.startFrame == 0) {
        StartRoutine(*host, c.routine(resumed));
    } else {
        // The frame number is compared for equality, so the routine starts exactly once although
        // the hook runs every frame.
        host->onFrame = [&](Probe& self) {
            if (Time::FrameCount() == c.startFrame) StartRoutine(self, c.routine(resumed));
        };
    }
    // Goes beyond the latest expected frame, 33, so every routine in the table has time to finish
    // and release its tokens.
    Frames(40);
    EXPECT_EQ(resumed.frame, c.frame);
    EXPECT_EQ(resumed.stage, c.stage);
    EXPECT_EQ(LiveToken::live, 0);
}

INSTANTIATE_TEST_SUITE_P(, EachWait, testing::ValuesIn(waitCases), RowName{});

TEST_F(ARoutine, TimeWaitsEndOnTheFrameThatReachesThemWhenFrameTimesRoundDown) {
    // 0.02f is a little under 0.02: 25 such frames sum to just under half a second.
    bool gameOver = false, realOver = false;
    auto waitHalfASecond = [](Wait wait, bool& out) -> Routine {
        co_await std::move(wait);
        out = true;
    };
    StartRoutine(*host, waitHalfASecond(WaitSeconds(0.5f), gameOver));
    StartRoutine(*host, waitHalfASecond(WaitRealSeconds(0.5f), realOver));
    // Exactly 25 ticks are run, so a wait that insisted on a full 0.5 would still be pending and
    // end one frame late.
    for (int frame = 0; frame < 25; ++frame) Tick(0.02f);
    EXPECT_TRUE(gameOver);
    EXPECT_TRUE(realOver);
}

TEST_F(ARoutine, RunsLikeACallUntilItsFirstWait) {
    std::vector<std::string> steps;
    RoutineHandle handle = StartRoutine(*host, [](std::vector<std::string>& out) -> Routine {
        out.push_back("before the wait");
        co_await NextFrame();
        out.push_back("after the wait");
    }(steps));
    // Recorded between the two steps, which shows that the body ran up to its first wait inside
    // StartRoutine and no further.
    steps.push_back("StartRoutine returned");
    EXPECT_TRUE(handle.IsRunning());
    Frames(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"before the wait", "StartRoutine returned", "after the wait"}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(ARoutine, ResumesInStartOrderEveryFrame) {
    std::vector<int> order;
    auto tagEachFrame = [](std::vector<int>& out, int tag) -> Routine {
        for (;;) {
            co_await NextFrame();
            out.push_back(tag);
        }
    };
    // Two frames are checked, so the order has to survive a walk in which every routine was
    // resumed and began a new wait.
    for (int tag : {1, 2, 3}) StartRoutine(*host, tagEachFrame(order, tag));
    Frames(2);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 1, 2, 3}));
}

TEST_F(ARoutine, StartsFromItsHostsCreationStep) {
    bool resumed = false;
    Entity& other = Entity::Create("Created");
    // Built by hand instead of with Add<Probe>(), so that onCreated is in place before the
    // creation hook runs.
    auto probe = std::make_unique<Probe>();
    probe->onCreated = [&](Probe& self) {
        StartRoutine(self, [](bool& out) -> Routine {
            co_await NextFrame();
            out = true;
        }(resumed));
    };
    other.Add(std::move(probe));
    Frames(1);
    EXPECT_TRUE(resumed);
    // The host already has to count as able to run routines during its creation step; a refused
    // start would have logged a warning.
    EXPECT_FALSE(HasLog(ELogLevel::Warning, {"Routines"}));
}

// --- time scale ----------------------------------------------------------------------------------------------

struct PausedCase {
    const char* name;
    // Either WaitSeconds or WaitRealSeconds; both run through the same test and differ only in the
    // clock they follow.
    Wait (*wait)(float);
    bool endsWhilePaused;
};

class PausedWait : public ARoutine, public testing::WithParamInterface<PausedCase> {};

TEST_P(PausedWait, FollowsGameOrRealTime) {
    const PausedCase& c = GetParam();
    bool over = false;
    // Set before the routine starts, so no game time passes for it until the scale is restored.
    Time::SetTimeScale(0);
    StartRoutine(*host, [](Wait (*wait)(float), bool& out) -> Routine {
        co_await wait(0.1f);
        out = true;
    }(c.wait, over));
    // Half a second of real time, well beyond the 0.1 s wait, while game time stands still.
    Frames(30);
    EXPECT_EQ(over, c.endsWhilePaused);
    Time::SetTimeScale(1);
    // The game-time wait needs 6 frames for 0.1 s; the seventh leaves room for rounding.
    Frames(7);
    EXPECT_TRUE(over);
}

INSTANTIATE_TEST_SUITE_P(, PausedWait,
                         testing::Values(PausedCase{"GameSecondsFreeze", &WaitSeconds, false},
                                         PausedCase{"RealSecondsGoOn", &WaitRealSeconds, true}), RowName{});

// --- stopping ------------------------------------------------------------------------------------------------

TEST_F(ARoutine, StoppedFromOutsideNeverResumesAndReleasesItsLocals) {
    int count = 0;
    RoutineHandle handle = StartRoutine(*host, CountFrames(&count));
    Frames(2);
    StopRoutine(handle);
    EXPECT_FALSE(handle.IsRunning());
    // Checked before another frame runs: stopping a suspended routine releases its locals at once.
    EXPECT_EQ(LiveToken::live, 0);
    Frames(3);
    EXPECT_EQ(count, 2);
    StopRoutine(handle);  // a finished handle stops nothing
}

TEST_F(ARoutine, StoppedWithAllOfItsHostsRoutinesLeavesOtherHostsRunning) {
    Probe& otherHost = Entity::Create("Other").Add<Probe>();
    int mine = 0, theirs = 0;
    RoutineHandle first = StartRoutine(*host, CountFrames(&mine));
    RoutineHandle second = StartRoutine(*host, CountFrames(&mine));
    RoutineHandle other = StartRoutine(otherHost, CountFrames(&theirs));
    Frames(1);
    StopAllRoutines(*host);
    Frames(2);
    EXPECT_FALSE(first.IsRunning());
    EXPECT_FALSE(second.IsRunning());
    EXPECT_TRUE(other.IsRunning());
    // Two routines share this counter, so the single frame before the stop adds 2.
    EXPECT_EQ(mine, 2);
    EXPECT_EQ(theirs, 3);
    // The one token left belongs to the other host's routine.
    EXPECT_EQ(LiveToken::live, 1);
}

TEST_F(ARoutine, ThatStopsItselfEndsAtItsNextWait) {
    bool wentOn = false, resumed = false;
    RoutineHandle handle = StartRoutine(*host, [](Probe* self, bool& on, bool& after) -> Routine {
        LiveToken token;
        co_await NextFrame();
        // The routine is running at this point, so its frame cannot be freed under it. The code
        // after the call still runs, and the routine ends when it reaches its next wait.
        StopAllRoutines(*self);
        on = true;
        co_await NextFrame();
        after = true;
    }(host, wentOn, resumed));
    Frames(3);
    EXPECT_TRUE(wentOn);
    EXPECT_FALSE(resumed);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(LiveToken::live, 0);
}

TEST_F(ARoutine, IsReleasedWithItsNestedRoutinesByReset) {
    int count = 0;
    RoutineHandle counting = StartRoutine(*host, CountFrames(&count));
    RoutineHandle nesting = StartRoutine(*host, []() -> Routine {
        LiveToken token;
        co_await Sleep(10);
    }());
    Frames(1);
    // One token in CountFrames, one in the outer lambda and one in the Sleep it awaits.
    EXPECT_EQ(LiveToken::live, 3);
    Routines::Reset();
    EXPECT_EQ(LiveToken::live, 0);
    EXPECT_FALSE(counting.IsRunning());
    EXPECT_FALSE(nesting.IsRunning());
    Frames(2);
    EXPECT_EQ(count, 1);
}

// --- host lifetime -------------------------------------------------------------------------------------------

using HostChange = std::function<void(Entity& parent, Entity& entity, Probe& host)>;

struct HostCase {
    const char* name;
    // Receives the parent, the entity and its host, so that a row can act at any level of the
    // hierarchy.
    HostChange act;
    int resumesAfter;  // a deferred destroy lets the routine run until the end of the next frame
};

// Disabling or deactivating ends routines just as destroying does; it does not suspend them. Only
// the deferred destroy leaves the host alive for one more walk.
const HostCase hostCases[] = {
    {"EntityDestroyedAtOnce", [](Entity&, Entity& e, Probe&) { DestroyNow(&e); }, 0},
    {"HostDestroyedAtOnce", [](Entity&, Entity&, Probe& h) { DestroyNow(&h); }, 0},
    {"ParentDestroyedAtOnce", [](Entity& p, Entity&, Probe&) { DestroyNow(&p); }, 0},
    {"EntityDestroyedAtTheEndOfTheFrame", [](Entity&, Entity& e, Probe&) { Destroy(&e); }, 1},
    {"HostDisabled", [](Entity&, Entity&, Probe& h) { h.SetEnabled(false); }, 0},
    {"EntityDeactivated", [](Entity&, Entity& e, Probe&) { e.Activate(false); }, 0},
    {"ParentDeactivated", [](Entity& p, Entity&, Probe&) { p.Activate(false); }, 0},
};

class LostHost : public ARoutine, public testing::WithParamInterface<HostCase> {};

TEST_P(LostHost, EndsItsRoutinesWithoutResumingThemAndReleasesTheirLocals) {
    int count = 0;
    RoutineHandle counting = StartRoutine(*host, CountFrames(&count));
    RoutineHandle nesting = StartRoutine(*host, []() -> Routine {
        LiveToken token;
        co_await Sleep(10);
    }());
    Frames(2);
    // Some rows destroy the entities here, so nothing after this line may use parent, entity or
    // host.
    GetParam().act(*parent, *entity, *host);
    Frames(3);
    // Two frames ran before the change, so the count is 2, or 3 for the deferred destroy.
    EXPECT_EQ(count, 2 + GetParam().resumesAfter);
    EXPECT_FALSE(counting.IsRunning());
    EXPECT_FALSE(nesting.IsRunning());
    EXPECT_EQ(LiveToken::live, 0);
}

INSTANTIATE_TEST_SUITE_P(, LostHost, testing::ValuesIn(hostCases), RowName{});

TEST_F(ARoutine, OnAHostInTheFirstSceneOutlivesAContentSceneUnload) {
    Probe* contentHost = nullptr;
    // Boot installs the real reader again for the next test.
    Scenes::SetReader([&contentHost](Scene&, const std::string&) {
        contentHost = &Entity::Create("Content").Add<Probe>();
        return true;
    });
    ASSERT_NE(Scenes::LoadNow("Tests/Content"), nullptr);
    int persistent = 0, content = 0;
    RoutineHandle persistentRoutine = StartRoutine(*host, CountFrames(&persistent));
    RoutineHandle contentRoutine = StartRoutine(*contentHost, CountFrames(&content));
    Frames(1);
    // Takes effect at the start of the next frame, before the routines are walked, so the content
    // routine stays at 1 while the persistent one reaches 3.
    Scenes::Unload("Tests/Content");
    Frames(2);
    EXPECT_EQ(content, 1);
    EXPECT_EQ(persistent, 3);
    EXPECT_FALSE(contentRoutine.IsRunning());
    EXPECT_TRUE(persistentRoutine.IsRunning());
    EXPECT_EQ(LiveToken::live, 1);
}

TEST_F(ARoutine, StaysStoppedWhenItsHostIsEnabledAgain) {
    int count = 0;
    RoutineHandle handle = StartRoutine(*host, CountFrames(&count));
    Frames(1);
    host->SetEnabled(false);
    Frames(1);
    host->SetEnabled(true);
    Frames(2);
    // Only the frame before the disabling counts; enabling the host again brings nothing back.
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(handle.IsRunning());
}

struct RefusedCase {
    const char* name;
    HostChange act;
};

const RefusedCase refusedCases[] = {
    {"Disabled", [](Entity&, Entity&, Probe& h) { h.SetEnabled(false); }},
    {"Inactive", [](Entity&, Entity& e, Probe&) { e.Activate(false); }},
    {"ParentInactive", [](Entity& p, Entity&, Probe&) { p.Activate(false); }},
};

class RefusedHost : public ARoutine, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedHost, StartsNothingAndWarnsWithTheEntitysName) {
    GetParam().act(*parent, *entity, *host);
    bool ran = false;
    // The token is a parameter, so it sits in the coroutine frame from the call on, even if the
    // body never begins. A live count of zero afterwards shows that the refused routine's frame
    // was released.
    RoutineHandle handle = StartRoutine(*host, [](bool& out, LiveToken) -> Routine {
        out = true;
        co_await NextFrame();
    }(ran, LiveToken{}));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_FALSE(ran);
    EXPECT_EQ(LiveToken::live, 0);
    EXPECT_TRUE(HasLog(ELogLevel::Warning, {"'Host'", "not started"}));
}

INSTANTIATE_TEST_SUITE_P(, RefusedHost, testing::ValuesIn(refusedCases), RowName{});

// --- waiting on another routine ------------------------------------------------------------------------------

TEST_F(ARoutine, WaitingOnAnotherRoutineEndsWhenThatOneIsStopped) {
    int count = 0;
    RoutineHandle counting = StartRoutine(*host, CountFrames(&count));
    bool over = false;
    StartRoutine(*host, [](RoutineHandle other, bool& out) -> Routine {
        co_await other;
        out = true;
    }(counting, over));
    Frames(3);
    EXPECT_FALSE(over);
    // Being stopped counts as ending: the waiting routine goes on at the next walk just as if the
    // other had finished.
    StopRoutine(counting);
    Frames(1);
    EXPECT_TRUE(over);
}

TEST_F(ARoutine, WaitingOnAFinishedRoutineGoesOnAtTheNextWalk) {
    bool over = false;
    StartRoutine(*host, [](RoutineHandle other, bool& out) -> Routine {
        co_await other;
        out = true;
    }(RoutineHandle{}, over));
    // An empty handle counts as finished, yet awaiting it still suspends, so the routine does not
    // go on inside StartRoutine.
    EXPECT_FALSE(over);
    Frames(1);
    EXPECT_TRUE(over);
}

TEST_F(ARoutine, CatchesWhatANestedRoutineThrows) {
    std::string caught;
    RoutineHandle handle = StartRoutine(*host, [](std::string& out) -> Routine {
        try {
            // The nested routine throws during the walk of frame 1, and the exception comes out of
            // this co_await in the caller.
            co_await []() -> Routine {
                LiveToken token;
                co_await NextFrame();
                throw std::runtime_error("nested failure");
            }();
        } catch (const std::runtime_error& e) {
            out = e.what();
        }
        // Keeps the caller alive after the catch, so that the test can see the exception did not
        // end it.
        co_await NextFrame();
    }(caught));
    Frames(1);
    EXPECT_EQ(caught, "nested failure");
    EXPECT_TRUE(handle.IsRunning());
    EXPECT_EQ(LiveToken::live, 0);
    // An exception the caller handles is not reported as a failure.
    EXPECT_FALSE(HasLog(ELogLevel::Error, {"Routines"}));
}

// --- exceptions ----------------------------------------------------------------------------------------------

enum class EThrowPoint { BeforeTheFirstWait, AfterAWait, InAWaitCondition, InANestedRoutine };

// Throws the same message from the place the argument names, so that a single test can expect the
// same outcome for each.
Routine Fail(EThrowPoint where) {
    LiveToken token;
    if (where == EThrowPoint::BeforeTheFirstWait) throw std::runtime_error("boom");
    if (where == EThrowPoint::InAWaitCondition)
        co_await Until([]() -> bool { throw std::runtime_error("boom"); });
    // The child throws after its own wait, so the exception has to pass through this frame before
    // it is logged.
    if (where == EThrowPoint::InANestedRoutine) co_await Fail(EThrowPoint::AfterAWait);
    co_await NextFrame();
    throw std::runtime_error("boom");
}

std::string ThrowPointName(const testing::TestParamInfo<EThrowPoint>& info) {
    // Indexed by the enumerator's value, so the names have to stay in the order of EThrowPoint.
    const char* names[] = {"BeforeTheFirstWait", "AfterAWait", "InAWaitCondition", "InANestedRoutine"};
    return names[int(info.param)];
}

class ThrowingRoutine : public ARoutine, public testing::WithParamInterface<EThrowPoint> {};

TEST_P(ThrowingRoutine, IsLoggedWithItsEntityAndEndsAlone) {
    int count = 0;
    // A healthy routine on the same host, started first; it has to keep counting through all 3
    // frames while the other fails.
    StartRoutine(*host, CountFrames(&count));
    RoutineHandle failing = StartRoutine(*host, Fail(GetParam()));
    Frames(3);
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_TRUE(HasLog(ELogLevel::Error, {"'Host'", "boom"}));
    EXPECT_EQ(count, 3);
    // The remaining token is the counting routine's; the failed one and its nested child have
    // released theirs.
    EXPECT_EQ(LiveToken::live, 1);
}

INSTANTIATE_TEST_SUITE_P(, ThrowingRoutine,
                         testing::Values(EThrowPoint::BeforeTheFirstWait, EThrowPoint::AfterAWait,
                                         EThrowPoint::InAWaitCondition, EThrowPoint::InANestedRoutine),
                         ThrowPointName);

}  // namespace
}  // namespace Engine
