/*
 * Checks that a chest claim reaches storage as one step, by killing a real process around it. Each
 * round stores a document with one ready chest and forks a child that loads it, claims the chest
 * and reports through a pipe. The parent kills the child, waits for it to be gone, and then reads
 * the stored document to see whether it holds the chest or the contents.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PreferenceStore.h"
#include "game/progress/PlayerProgress.h"
#include "game/progress/Reward.h"
#include "tests/game/progress/ProgressOnDiskTest.h"

namespace Tarvolin::Progress {
namespace {

constexpr int claimRounds = 30;
constexpr int longestWaitMicroseconds = 4000;  // about the time a child takes to load and claim
constexpr std::string_view readyChest =
    R"({"chestsData":{"chestsStates":[{"ID":1,"CanBeOpened":true}],"chestsReceivedCount":1}})";

using ChestClaimOnDisk = Tarvolin::Testing::ProgressOnDiskTest;

// Claims the stored ready chest, tells the parent, and waits to be killed.
[[noreturn]] void ClaimUntilKilled(int reportTo) {
    PlayerProgress::Load();
    auto& chests = PlayerProgress::Instance().ChestsData();
    // Each failure has its own exit code, which the parent prints as part of the wait status.
    // _exit skips the exit handlers and the buffered output that the child inherited from the test
    // process.
    if (chests.ChestsStates().empty()) _exit(3);
    std::vector<Rewards::Reward> contents{
        Rewards::Reward(Rewards::ERewardType::Currency, Currencies::ECurrencyType::Soft, 50)};
    if (!chests.ClaimChest(chests.ChestsStates()[0].InstanceID(), contents)) _exit(4);
    char claimed = 1;
    if (write(reportTo, &claimed, 1) != 1) _exit(2);
    // pause returns after a handled signal, hence the loop; the child may end only by the parent's
    // SIGKILL.
    for (;;) pause();
}

TEST_F(ChestClaimOnDisk, AProcessKilledAroundAClaimKeepsEitherTheChestOrItsContentsNeverBoth) {
    Engine::Random::Seed(20250615);
    int claimsSeen = 0;
    for (int round = 0; round < claimRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // The fresh document holds no balance, so 50 Soft can only come from this round's claim.
        ASSERT_TRUE(Engine::PreferenceStore::Current().SetString(PlayerProgress::PrefsKey, readyChest));
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            ClaimUntilKilled(pipeEnds[1]);
        }
        // With the parent's write end closed, a child that dies before reporting makes the read
        // return 0 instead of blocking forever.
        close(pipeEnds[1]);
        // Half the rounds kill at a random moment, the others right after the claim returned.
        bool claimed = false;
        if (round % 2 == 0) {
            usleep(static_cast<useconds_t>(Engine::Random::Range(0, longestWaitMicroseconds + 1)));
        } else {
            char report = 0;
            claimed = read(pipeEnds[0], &report, 1) == 1;
            ASSERT_TRUE(claimed) << "the child ended before its claim returned";
        }
        kill(child, SIGKILL);
        int status = 0;
        // Once the child is reaped it can write nothing more, so the document read below is final.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        close(pipeEnds[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended on its own: " << status;

        auto text = Engine::PreferenceStore::Current().GetString(PlayerProgress::PrefsKey);
        ASSERT_TRUE(text);
        auto document = nlohmann::ordered_json::parse(*text, nullptr, false);
        ASSERT_TRUE(document.is_object()) << *text;
        size_t chestsLeft = document["chestsData"]["chestsStates"].size();
        int soft = 0;
        // An untouched document has no balances: the lookup then gives null, the loop runs zero
        // times and soft stays 0.
        for (auto& balance : document["currenciesData"]["currencyDatas"])
            if (balance["Currency"] == 0) soft = balance["Amount"];
        if (claimed) {
            ++claimsSeen;
            EXPECT_EQ(chestsLeft, 0u) << *text;
            EXPECT_EQ(soft, 50) << "a returned claim is stored, its contents given exactly once";
        } else {
            // A kill at a random moment may fall before or after the save, so both outcomes are
            // valid, but not a mix of them.
            EXPECT_TRUE((chestsLeft == 0 && soft == 50) || (chestsLeft == 1 && soft == 0)) << *text;
        }
    }
    // The odd rounds wait for the report, which makes 15 of 30.
    EXPECT_EQ(claimsSeen, claimRounds / 2);
}

}  // namespace
}  // namespace Tarvolin::Progress
