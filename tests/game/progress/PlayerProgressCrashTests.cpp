#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/time/FrameLoop.h"
#include "game/progress/PlayerProgress.h"
#include "tests/game/progress/ProgressOnDiskTest.h"

namespace Tarvolin::Progress {
namespace {

constexpr int rounds = 200;
constexpr int longestRunMicroseconds = 10000;  // after the first durable save; a write takes about a millisecond
constexpr int framesPerFlush = 20;  // now and then an operation needs its changes durable before it goes on
// Changes handed to the writer this long before the kill are on disk. A durable write takes about a millisecond;
// the margin is for a disk shared with a busy machine.
constexpr int64_t longestLossNanoseconds = 500'000'000;

int64_t MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// What the child tells after each frame: the count the frame's end handed to the writer, and the highest count a
// Flush has confirmed durable.
struct Report {
    int handedOver = 0;
    int durable = 0;
    int64_t nanoseconds = 0;  // CLOCK_MONOTONIC, which parent and child share
};

using PlayerProgressOnDisk = Tarvolin::Testing::ProgressOnDiskTest;

// Loads the stored document, then runs frames as fast as it can, each with one operation of two changes (a win
// and a defeat) that the frame's end hands to the writer together; every few frames it flushes. Never returns:
// it runs until it is killed.
[[noreturn]] void PlayUntilKilled(int reportTo) {
    PlayerProgress::Load();
    PlayerProgress& progress = PlayerProgress::Instance();
    Report report;
    for (int frame = 0;; ++frame) {
        progress.IncrementWinsCount();
        progress.IncrementDefeatsCount();
        Engine::Tick(1.f / 60);
        report.handedOver = progress.WinsCount();
        if (frame % framesPerFlush == 0) {
            if (!progress.Flush()) _exit(3);
            report.durable = report.handedOver;
        }
        report.nanoseconds = MonotonicNanoseconds();
        if (write(reportTo, &report, sizeof report) != sizeof report) _exit(2);
    }
}

// Every report the child sent; a killed child's reports stay readable.
std::vector<Report> ReadReports(int readFrom) {
    std::vector<Report> reports;
    Report report;
    while (read(readFrom, &report, sizeof report) == sizeof report) reports.push_back(report);
    return reports;
}

TEST_F(PlayerProgressOnDisk, AChildKilledAtAnyMomentLeavesADocumentItWroteAndLosesOnlyItsLastMoments) {
    Engine::Random::Seed(20251223);
    int stored = 0;  // the wins count on disk after the previous round
    int mostChangesLost = 0;
    int64_t longestLoss = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            PlayUntilKilled(pipeEnds[1]);
        }
        close(pipeEnds[1]);
        // The first report follows a flush, so every round kills a child that has stored something.
        Report first;
        bool firstReported = read(pipeEnds[0], &first, sizeof first) == ssize_t(sizeof first);
        if (firstReported) usleep(static_cast<useconds_t>(Engine::Random::Range(0, longestRunMicroseconds + 1)));
        kill(child, SIGKILL);
        int64_t killed = MonotonicNanoseconds();
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(firstReported) << "the child ended before its first save";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended on its own: " << status;
        std::vector<Report> reports = ReadReports(pipeEnds[0]);
        reports.insert(reports.begin(), first);
        close(pipeEnds[0]);

        auto text = Engine::PreferenceStore::Current().GetString(PlayerProgress::PrefsKey);
        ASSERT_TRUE(text) << "a document once saved never disappears";
        auto document = nlohmann::ordered_json::parse(*text, nullptr, false);
        ASSERT_TRUE(document.is_object()) << *text;
        ASSERT_TRUE(document["winsCount"].is_number_integer()) << *text;
        int wins = document["winsCount"];
        EXPECT_EQ(document["defeatsCount"], wins) << "one operation's changes are stored together";
        EXPECT_GE(wins, reports.back().durable) << "a flushed document is never lost";
        // The frame being ended at the kill may have handed its count over without reporting it.
        EXPECT_LE(wins, reports.back().handedOver + 1) << "only handed-over documents reach the disk";
        EXPECT_GT(wins, stored) << "each round stored at least once on top of the last round's document";
        stored = wins;

        // The first change the disk lacks was handed over at the end of frame `wins + 1`, if the child said so.
        for (const Report& report : reports) {
            if (report.handedOver != wins + 1) continue;
            mostChangesLost = std::max(mostChangesLost, reports.back().handedOver - wins);
            longestLoss = std::max(longestLoss, killed - report.nanoseconds);
        }
    }
    EXPECT_LE(longestLoss, longestLossNanoseconds) << "only the changes of the last moments may be lost";
    EXPECT_EQ(Engine::PreferenceStore::Current().Keys(),
              std::vector<std::string>{std::string(PlayerProgress::PrefsKey)})
        << "no text was ever unreadable, so none was kept aside";
    RecordProperty("MostFramesLost", mostChangesLost);
    RecordProperty("LongestLossMicroseconds", std::to_string(longestLoss / 1000));
    std::printf("over %d kills: at most %d frames of changes lost, handed over at most %.2f ms before the kill\n",
                rounds, mostChangesLost, double(longestLoss) / 1e6);
}

}  // namespace
}  // namespace Tarvolin::Progress
