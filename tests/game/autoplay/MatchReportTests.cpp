/*
 * Tests how a match is recognised and reported from per-frame snapshots, and how an autoplay run
 * decides that it is finished and with which exit code. MatchRecorder is fed snapshots directly
 * and gives a result when the match state is cleared. AutoplayRun is fed through Hold, which plays
 * a constant state for a stretch of game time, and its report lines are collected by the fixture.
 * A snapshot lists player lives, enemy lives, player units and enemy units, and an empty one means
 * no match is on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/autoplay/AutoplayParameters.h"
#include "game/autoplay/AutoplayRun.h"
#include "game/autoplay/MatchRecorder.h"
#include "game/autoplay/RandomPolicy.h"
#include "tests/support/CaseName.h"
#include "tests/support/EngineTest.h"

using namespace Tarvolin::Autoplay;

namespace {
// A snapshot and the time in seconds at which the recorder sees it.
struct Frame {
    MatchSnapshot state;
    double time;
};

struct RecorderCase {
    std::string name;
    std::vector<Frame> frames;
    std::string expectedLine;
};

class RecordedMatch : public ::testing::TestWithParam<RecorderCase> {};

// Rounds equal the lives lost by both sides, not the number of changes seen: in the first case 3:3
// falls to 2:0 in three steps, and 1 + 3 lives make 4 rounds. Seconds run from the first frame
// with lives to the cleared one, so 152.5 - 10 = 142.5. Lives and units come from the last frame
// before the clearing, and the winner is none when both sides still have lives there.
const RecorderCase RecorderCases[] = {
    {"player wins after four rounds",
     {{{0, 0, 0, 0}, 0.0}, {{3, 3, 0, 0}, 10.0}, {{3, 2, 4, 3}, 60.0}, {{2, 1, 9, 8}, 100.0},
      {{2, 0, 12, 10}, 140.0}, {{0, 0, 0, 0}, 152.5}},
     "match 1 winner=player rounds=4 lives=2:0 seconds=142.5 units=12:10 seed=42"},
    {"enemy wins straight away",
     {{{3, 3, 0, 0}, 5.0}, {{2, 3, 3, 3}, 30.0}, {{1, 3, 6, 6}, 60.0}, {{0, 3, 9, 9}, 90.0},
      {{0, 0, 0, 0}, 95.5}},
     "match 1 winner=enemy rounds=3 lives=0:3 seconds=90.5 units=9:9 seed=42"},
    {"left with lives on both sides",
     {{{3, 3, 0, 0}, 0.0}, {{3, 2, 2, 2}, 20.0}, {{0, 0, 0, 0}, 21.0}},
     "match 1 winner=none rounds=1 lives=3:2 seconds=21.0 units=2:2 seed=42"},
};
}  // namespace

TEST_P(RecordedMatch, ReportsTheLastStateSeenBeforeTheMatchWasCleared) {
    MatchRecorder recorder;
    std::vector<MatchResult> results;
    // Observe must return a result on one frame alone, the one that clears the match. The seed 42
    // is handed in with the frames and comes back in the report line.
    for (const Frame& frame : GetParam().frames)
        if (auto result = recorder.Observe(frame.state, frame.time, 42)) results.push_back(*result);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].Line(), GetParam().expectedLine);
    EXPECT_FALSE(recorder.InMatch());
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordedMatch, ::testing::ValuesIn(RecorderCases), Tarvolin::Testing::ByName{});

TEST(MatchRecorder, NumbersMatchesBackToBack) {
    MatchRecorder recorder;
    std::vector<int> numbers;
    double t = 0;
    // One recorder sees three matches of start, win and cleared state, a second apart, so its
    // count has to carry on from one match to the next.
    for (int match = 0; match < 3; ++match)
        for (MatchSnapshot state : {MatchSnapshot{1, 1, 1, 1}, MatchSnapshot{1, 0, 2, 2}, MatchSnapshot{}})
            if (auto result = recorder.Observe(state, t += 1, 0)) numbers.push_back(result->number);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));
}

namespace {
/// Runs with no interface at all, so the scripted player only looks; the match state is handed in.
class AutoplayRunning : public Tarvolin::Testing::EngineTest {
protected:
    // The run's line callback captures this fixture, so the run must not outlive it. Without a
    // match count the run has no target to reach.
    AutoplayRun MakeRun(std::optional<int> matches) {
        return AutoplayRun(ScriptedPlayer(std::make_unique<RandomPolicy>(), parameters, 1), matches, 1,
                           [this](const std::string& line) { lines.push_back(line); });
    }
    /// Feeds one state a frame for `seconds` of game time (unscaled time runs alongside).
    void Hold(AutoplayRun& run, MatchSnapshot state, double seconds) {
        // The clock is a member, so successive calls continue one timeline. The loop also stops as
        // soon as the run is done, which lets callers ask for more time than a limit needs.
        for (double end = time + seconds; time < end && !run.IsDone(); time += Step) {
            run.BeforeFrame();
            run.AfterFrame(state, time, time);
        }
    }
    // Half a second is exact in binary, so adding it up does not drift: holding a state for 5
    // seconds is 10 frames.
    static constexpr double Step = 0.5;
    AutoplayParameters parameters;
    std::vector<std::string> lines;
    double time = 0;
};
}  // namespace

TEST_F(AutoplayRunning, EndsWithSuccessOnceTheAskedMatchesAreDone) {
    AutoplayRun run = MakeRun(2);
    for (int match = 0; match < 2; ++match) {
        Hold(run, {3, 3, 0, 0}, 5);
        // The enemy is out of lives, but the match counts as done only after the empty state below
        // has been seen.
        Hold(run, {3, 0, 4, 4}, 5);
        EXPECT_EQ(run.IsDone(), false) << "the last state is still the running match's";
        Hold(run, {}, 1);
    }
    EXPECT_TRUE(run.IsDone());
    EXPECT_EQ(run.ExitCode(), 0);
    EXPECT_EQ(lines.size(), 2u);
}

TEST_F(AutoplayRunning, EndsOnlyOnceThePlayerIsBackInTheLobbyAfterTheLastMatch) {
    AutoplayRun run = MakeRun(1);
    Hold(run, {3, 3, 0, 0}, 5);
    // The last value says that the player is not in the lobby. The enemy has won 3:0, and the
    // result window keeps the match state alive.
    MatchSnapshot resultWindow{0, 3, 4, 4, false};
    Hold(run, resultWindow, 5);
    MatchSnapshot cleared;
    cleared.inLobby = false;
    // Clearing the state reports the match, hence the one line, but the run waits for the lobby
    // before it ends.
    Hold(run, cleared, 5);
    EXPECT_FALSE(run.IsDone()) << "the result window still has the match's rewards to grant";
    EXPECT_EQ(lines.size(), 1u);
    Hold(run, {}, 1);
    EXPECT_TRUE(run.IsDone());
    EXPECT_EQ(run.ExitCode(), 0);
}

TEST_F(AutoplayRunning, FailsWhenThePlayerNeverGetsBackToTheLobby) {
    AutoplayRun run = MakeRun(1);
    Hold(run, {3, 0, 4, 4}, 5);
    MatchSnapshot stuck;
    stuck.inLobby = false;
    // The asked match was won and cleared, yet the run fails because the lobby is not reached in
    // time. The 10 extra seconds carry the clock past the limit.
    Hold(run, stuck, AutoplayRun::StartSeconds + 10);
    EXPECT_TRUE(run.IsDone());
    EXPECT_EQ(run.ExitCode(), 1);
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Error, {"did not get back to the lobby"}));
}

TEST_F(AutoplayRunning, FailsWhenNoMatchStarts) {
    AutoplayRun run = MakeRun(1);
    Hold(run, {}, AutoplayRun::StartSeconds + 10);
    EXPECT_TRUE(run.IsDone());
    EXPECT_EQ(run.ExitCode(), 1);
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Error, {"match 1", "did not start"}));
    EXPECT_TRUE(lines.empty());
}

TEST_F(AutoplayRunning, FailsWhenAMatchOutlastsItsLimit) {
    AutoplayRun run = MakeRun(1);
    // The state never changes, so only the time limit can end this run.
    Hold(run, {2, 2, 1, 1}, AutoplayRun::MaxMatchSeconds + 10);
    EXPECT_TRUE(run.IsDone());
    EXPECT_EQ(run.ExitCode(), 1);
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Error, {"match 1", "has not ended after 30 minutes"}));
}

TEST_F(AutoplayRunning, FailsWhenAMatchIsLeftWithoutAWinner) {
    AutoplayRun run = MakeRun(5);
    Hold(run, {3, 3, 0, 0}, 5);
    // Both sides still had 3 lives when the state was cleared, so there is no winner and the run
    // ends after one of the five matches asked for.
    Hold(run, {}, 1);
    EXPECT_TRUE(run.IsDone());
    EXPECT_EQ(run.ExitCode(), 1);
    ASSERT_EQ(lines.size(), 1u) << "the match is still reported";
    EXPECT_NE(lines[0].find("winner=none"), std::string::npos);
}

TEST_F(AutoplayRunning, StoppingBeforeTheAskedMatchesArePlayedIsAFailure) {
    AutoplayRun run = MakeRun(3);
    Hold(run, {3, 3, 0, 0}, 5);
    Hold(run, {3, 0, 4, 4}, 5);
    Hold(run, {}, 1);
    run.Stop();
    EXPECT_EQ(run.ExitCode(), 1);
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Error, {"stopped after 1 of the 3 matches"}));
}

TEST_F(AutoplayRunning, StoppingARunWithoutACountIsNoFailure) {
    AutoplayRun run = MakeRun(std::nullopt);
    Hold(run, {3, 3, 0, 0}, 5);
    // The match is still going on here, and the exit code is 0 all the same because no number of
    // matches was promised.
    run.Stop();
    EXPECT_TRUE(run.IsDone());
    EXPECT_EQ(run.ExitCode(), 0);
}
