/*
 * Checks that preferences written through a background writer reach the store in the right order,
 * are retried after a failure and are not dropped silently at shutdown. A controlled store holds
 * or fails writes on demand, which turns races into fixed sequences: hold, hand in a value, wait
 * until its write is held, hand in more, release. Flush and the writer's destructor are the two
 * points where the tests wait for the background work.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/BackgroundPreferenceWriter.h"
#include "tests/engine/platform/ControlledPreferenceStore.h"
#include "tests/engine/platform/LogCapture.h"

namespace Engine {
namespace {
using Testing::ControlledPreferenceStore;
using Testing::LogCapture;
using Strings = std::vector<std::string>;

// Lets the held store go a little later from another thread, so the caller is already waiting when it does.
std::jthread ReleaseSoon(ControlledPreferenceStore& store) {
    // The caller must keep the returned thread in a variable. A jthread joins when destroyed, so a
    // discarded one would block until the release, before the caller starts waiting. The join also
    // ends the use of the store before the fixture is torn down.
    return std::jthread([&store] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        store.Release();
    });
}

// The store outlives the writer, as the writer requires; the log capture outlives both.
class BackgroundWriter : public testing::Test {
protected:
    LogCapture log;
    ControlledPreferenceStore store;
    std::unique_ptr<BackgroundPreferenceWriter> writer = std::make_unique<BackgroundPreferenceWriter>(store);
};

TEST_F(BackgroundWriter, ValuesHandedInDuringAWriteAreCoalescedAndTheNewestOfEachKeyWins) {
    store.Hold();
    writer->Write("score", "0");
    // Without this wait "0" might not have been picked up yet, and could be replaced by a later
    // value before any attempt.
    ASSERT_TRUE(store.WaitForHeldWrite());
    for (int i = 1; i <= 50; ++i) writer->Write("score", std::to_string(i));
    writer->Write("name", "first");
    writer->Write("name", "second");
    store.Release();

    ASSERT_TRUE(writer->Flush());
    EXPECT_EQ(store.Attempts("score"), (Strings{"0", "50"}));
    EXPECT_EQ(store.Attempts("name"), Strings{"second"});
    EXPECT_EQ(store.GetString("score"), "50");
    EXPECT_EQ(store.GetString("name"), "second");
    // The three attempts are "0", "50" and "second". The values 1 to 49 and "first" were replaced
    // while waiting.
    EXPECT_EQ(writer->WritesAttempted(), 3);
}

TEST_F(BackgroundWriter, FlushReturnsOnlyOnceTheWriteInProgressIsStored) {
    store.Hold();
    writer->Write("score", "7");
    ASSERT_TRUE(store.WaitForHeldWrite());
    auto releaser = ReleaseSoon(store);

    EXPECT_TRUE(writer->Flush());
    EXPECT_EQ(store.GetString("score"), "7");
}

TEST_F(BackgroundWriter, FlushReportsAFailedWriteAndTriesItAgainUntilTheStoreTakesIt) {
    store.SetFailing(true);
    writer->Write("score", "7");

    EXPECT_FALSE(writer->Flush());
    // The count is a lower bound because the number of tries made before Flush returns is not
    // fixed.
    EXPECT_GE(log.Count(ELogLevel::Error, {"score"}), 1) << "the failure is logged";
    EXPECT_FALSE(writer->Flush()) << "a failed value is kept and retried, not dropped";
    EXPECT_EQ(store.GetString("score"), std::nullopt);

    store.SetFailing(false);
    EXPECT_TRUE(writer->Flush());
    EXPECT_EQ(store.GetString("score"), "7");
}

TEST_F(BackgroundWriter, ANewerValueReplacesOneWhoseWriteFailed) {
    store.SetFailing(true);
    writer->Write("score", "old");
    EXPECT_FALSE(writer->Flush());
    store.SetFailing(false);

    writer->Write("score", "new");
    EXPECT_TRUE(writer->Flush());
    EXPECT_EQ(store.GetString("score"), "new");
    // The old value may have been tried more than once, so only the last attempt is compared.
    EXPECT_EQ(store.Attempts("score").back(), "new") << "the failed old value is never written over the new one";
}

TEST_F(BackgroundWriter, DestroyingTheWriterStoresWhatWasStillWaiting) {
    store.Hold();
    writer->Write("score", "first");
    ASSERT_TRUE(store.WaitForHeldWrite());
    writer->Write("score", "last");
    auto releaser = ReleaseSoon(store);

    // The destructor starts while "first" is still held, so it must wait for that write and then
    // store "last" as well.
    writer.reset();
    EXPECT_EQ(store.GetString("score"), "last");
}

TEST_F(BackgroundWriter, DestroyingTheWriterSaysAValueItCouldNotStoreIsLost) {
    store.SetFailing(true);
    writer->Write("score", "7");

    writer.reset();
    // The store's own error also names the key but lacks the word "lost", so this counts the
    // writer's final message alone.
    EXPECT_EQ(log.Count(ELogLevel::Error, {"\"score\"", "lost"}), 1);
    EXPECT_EQ(store.GetString("score"), std::nullopt);
}

}  // namespace
}  // namespace Engine
