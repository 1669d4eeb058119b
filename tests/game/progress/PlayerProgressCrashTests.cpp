#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PreferenceStore.h"
#include "game/progress/PlayerProgress.h"
#include "tests/engine/platform/TemporaryFolder.h"

namespace Tarvolin::Progress {
namespace {

constexpr int rounds = 200;
constexpr int longestRunMicroseconds = 10000;  // after the first save; a save takes about a millisecond

// The saved document on disk, in a folder of its own.
class PlayerProgressOnDisk : public testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetStandardErrorEnabled(false);
        Engine::DataFolder::SetOverride(folder.Path());
        Engine::PreferenceStore::ResetToDefault();
    }
    void TearDown() override {
        PlayerProgress::ClearInstance();
        Engine::DataFolder::ClearOverride();
        Engine::Log::SetStandardErrorEnabled(true);
    }

    Engine::Testing::TemporaryFolder folder;
};

// Loads the stored document, then saves a new wins count again and again, reporting each count once its save has
// returned. Never returns: it runs until it is killed.
[[noreturn]] void SaveUntilKilled(int reportTo) {
    PlayerProgress::Load();
    PlayerProgress& progress = PlayerProgress::Instance();
    for (;;) {
        progress.IncrementWinsCount();
        int saved = progress.WinsCount();
        if (write(reportTo, &saved, sizeof saved) != sizeof saved) _exit(2);
    }
}

// The last count the child reported, if any; a killed writer's reports stay readable.
std::optional<int> LastReported(int readFrom) {
    std::optional<int> last;
    int value = 0;
    while (read(readFrom, &value, sizeof value) == sizeof value) last = value;
    return last;
}

TEST_F(PlayerProgressOnDisk, ASaveKilledAtAnyMomentLeavesADocumentThatWasSaved) {
    Engine::Random::Seed(20251223);
    int stored = 0;  // the wins count on disk after the previous round
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(reports[0]);
            SaveUntilKilled(reports[1]);
        }
        close(reports[1]);
        // Killing only after a first save means every round kills a writer in its save loop.
        int firstSaved = 0;
        bool firstReported = read(reports[0], &firstSaved, sizeof firstSaved) == ssize_t(sizeof firstSaved);
        if (firstReported) usleep(static_cast<useconds_t>(Engine::Random::Range(0, longestRunMicroseconds + 1)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(firstReported) << "the child ended before its first save";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended on its own: " << status;
        int reported = LastReported(reports[0]).value_or(firstSaved);
        close(reports[0]);

        auto text = Engine::PreferenceStore::Current().GetString(PlayerProgress::PrefsKey);
        ASSERT_TRUE(text) << "a document once saved never disappears";
        auto document = nlohmann::ordered_json::parse(*text, nullptr, false);
        ASSERT_TRUE(document.is_object()) << *text;
        ASSERT_TRUE(document["winsCount"].is_number_integer()) << *text;
        int wins = document["winsCount"];
        // A reported count is on disk; the next save may also have landed before the kill, but no later one.
        EXPECT_GE(wins, reported);
        EXPECT_LE(wins, reported + 1);
        EXPECT_GT(wins, stored) << "each round saved at least once on top of the last round's document";
        stored = wins;
    }
    EXPECT_EQ(Engine::PreferenceStore::Current().Keys(),
              std::vector<std::string>{std::string(PlayerProgress::PrefsKey)})
        << "no text was ever unreadable, so none was kept aside";
}

}  // namespace
}  // namespace Tarvolin::Progress
