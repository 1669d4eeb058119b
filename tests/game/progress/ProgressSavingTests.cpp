/*
 * Checks when changes to the loaded progress document reach the preference store, and in how many
 * writes. A test changes the document, ends frames or flushes, then reads either the store's
 * record of attempted writes or the text it holds. The fixture shares a pointer to that store and
 * the number of writes made by the end of set-up, so a test looks only at documents written after
 * it. Tests that hold the store wait for the held write before they go on, and release it before
 * they flush or drop the document.
 */
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/core/StaticRegistries.h"
#include "tests/engine/platform/ControlledPreferenceStore.h"
#include "tests/game/progress/ProgressTest.h"

namespace Tarvolin::Progress {
namespace {
using Json = nlohmann::ordered_json;
using Currencies::ECurrencyType;

// A loaded document saving into a store whose writes the test holds or fails; what it wrote first is stored.
class ProgressSaving : public Testing::ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        auto controlled = std::make_unique<Engine::Testing::ControlledPreferenceStore>();
        // The raw pointer is taken before the move, because `controlled` is empty afterwards. It
        // owns nothing and is usable only while the preference store keeps this object.
        store = controlled.get();
        Engine::PreferenceStore::Use(std::move(controlled));
        PlayerProgress::Load();
        // A write that loading causes has to land before the count is taken, or it would show up
        // among a test's own documents.
        ASSERT_TRUE(Progress().Flush());
        writesBefore = Writes().size();
    }

    static PlayerProgress& Progress() { return PlayerProgress::Instance(); }
    /// The documents written since the set-up, failed ones included, as JSON.
    [[nodiscard]] std::vector<Json> WrittenSinceSetUp() const {
        std::vector<Json> documents;
        auto all = Writes();
        // With one write during set-up and two in the test, this parses attempts 1 and 2.
        // Malformed text makes the parse throw, which fails the test.
        for (size_t i = writesBefore; i < all.size(); ++i) documents.push_back(Json::parse(all[i]));
        return documents;
    }
    [[nodiscard]] std::vector<std::string> Writes() const {
        return store->Attempts(std::string(PlayerProgress::PrefsKey));
    }

    Engine::Testing::ControlledPreferenceStore* store = nullptr;
    size_t writesBefore = 0;
};

TEST_F(ProgressSaving, AChangeOnlyMarksTheDocumentAndTheFrameEndHandsItToTheWriter) {
    store->Hold();
    Progress().IncrementWinsCount();
    EXPECT_TRUE(Progress().HasUnsavedChanges());
    EXPECT_TRUE(WrittenSinceSetUp().empty()) << "nothing is written while the frame runs";

    Frames(1);
    ASSERT_TRUE(store->WaitForHeldWrite()) << "the frame's end handed the document over";
    // The store still holds the write here, so the flag covers changes not yet handed to the
    // writer and says nothing about whether the write has finished.
    EXPECT_FALSE(Progress().HasUnsavedChanges());
    store->Release();
    ASSERT_TRUE(Progress().Flush());
    ASSERT_EQ(WrittenSinceSetUp().size(), 1u);
    EXPECT_EQ(WrittenSinceSetUp()[0]["winsCount"], 1);
}

TEST_F(ProgressSaving, TheChangesOneOperationMakesInAFrameAreStoredInOneWrite) {
    // Granting a batch of rewards: three currency amounts, a card and a level, all in one frame.
    Progress().CurrenciesData().Add(ECurrencyType::Soft, 100, true);
    Progress().CurrenciesData().Add(ECurrencyType::Hard, 5, true);
    Progress().CurrenciesData().Add(ECurrencyType::Soft, 20, true);
    Progress().IncrementCollectedCardsCount(1);
    Progress().CompleteLevel();
    Frames(1);
    ASSERT_TRUE(Progress().Flush());

    auto written = WrittenSinceSetUp();
    ASSERT_EQ(written.size(), 1u);
    // The two Soft grants merge into one entry, 100 + 20 = 120, and Hard keeps its own entry with
    // 5.
    EXPECT_EQ(written[0]["currenciesData"]["currencyDatas"],
              Json::parse(R"([{"Currency":0,"Amount":120},{"Currency":1,"Amount":5}])"));
    EXPECT_EQ(written[0]["collectedCardsCount"], 1);
    EXPECT_EQ(written[0]["completedLevelsCount"], 1);
}

TEST_F(ProgressSaving, FramesOfChangesDuringASlowWriteAreCoalescedAndTheNewestIsStored) {
    store->Hold();
    Progress().IncrementWinsCount();
    Frames(1);
    // The document with one win must already be in the writer's hands before the loop makes newer
    // ones. Otherwise a newer document could take its place and the first write would not hold 1.
    ASSERT_TRUE(store->WaitForHeldWrite());
    for (int frame = 0; frame < 30; ++frame) {
        Progress().IncrementWinsCount();
        Frames(1);
    }
    store->Release();
    ASSERT_TRUE(Progress().Flush());

    auto written = WrittenSinceSetUp();
    ASSERT_EQ(written.size(), 2u) << "the write in progress, then only the newest of the thirty waiting";
    EXPECT_EQ(written[0]["winsCount"], 1);
    // One win from before the loop and thirty from inside it make 31; the documents with 2 to 30
    // wins never reach the store.
    EXPECT_EQ(written[1]["winsCount"], 31);
    EXPECT_EQ(Json::parse(Stored())["winsCount"], 31);
}

TEST_F(ProgressSaving, FlushStoresChangesNoFrameHasSavedYet) {
    Progress().IncrementWinsCount();

    ASSERT_TRUE(Progress().Flush());
    EXPECT_FALSE(Progress().HasUnsavedChanges());
    // Read from the store directly, since Stored() flushes first and would hide a change that the
    // flush above had missed.
    EXPECT_EQ(Json::parse(store->GetString(PlayerProgress::PrefsKey).value_or("{}"))["winsCount"], 1);
}

TEST_F(ProgressSaving, FlushReportsAStoreThatCannotWriteAndStoresTheChangesOnceItCan) {
    store->SetFailing(true);
    Progress().IncrementWinsCount();

    EXPECT_FALSE(Progress().Flush());
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Error, {PlayerProgress::PrefsKey}));
    // A failed write leaves the text saved during set-up, which has no wins. Stored() would not do
    // here, as it expects its own flush to succeed.
    EXPECT_EQ(Json::parse(store->GetString(PlayerProgress::PrefsKey).value_or("{}"))["winsCount"], 0);

    store->SetFailing(false);
    EXPECT_TRUE(Progress().Flush()) << "no new change was needed: the document that failed is written again";
    EXPECT_EQ(Json::parse(Stored())["winsCount"], 1);
}

TEST_F(ProgressSaving, DroppingTheDocumentStoresItsPendingChanges) {
    struct Case {
        std::string name;
        std::function<void()> drop;
    };
    const std::vector<Case> cases = {
        {"ClearInstance", [] { PlayerProgress::ClearInstance(); }},
        {"fixture teardown (StaticRegistries::ClearAll)", [] { StaticRegistries::ClearAll(); }},
        {"loading again", [] { PlayerProgress::Load(); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A drop can leave no document loaded, so the next case loads what the previous one
        // stored.
        if (!PlayerProgress::HasInstance()) PlayerProgress::Load();
        // The count carries over between cases: the first goes from 0 to 2, the second from 2 to 4
        // and the third from 4 to 6.
        int expected = Progress().WinsCount() + 2;
        store->Hold();
        Progress().IncrementWinsCount();
        Frames(1);
        ASSERT_TRUE(store->WaitForHeldWrite());
        Progress().IncrementWinsCount();  // behind the write in progress, and no frame ends after it
        store->Release();

        c.drop();
        EXPECT_EQ(Json::parse(store->GetString(PlayerProgress::PrefsKey).value_or("{}"))["winsCount"], expected);
    }
}

TEST_F(ProgressSaving, ARecordMarksTheDocumentThatHoldsItNotTheLoadedOne) {
    PlayerProgress other;
    // The order matters: the second change spends the 5 Soft that the first one added.
    const std::vector<std::function<void(Currencies::CurrencyManager&)>> changes = {
        [](auto& balances) { balances.Add(ECurrencyType::Soft, 5, false); },
        [](auto& balances) { (void)balances.TrySpend(ECurrencyType::Soft, 5); },
        [](auto& balances) { balances.Clear(ECurrencyType::Hard); },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        // Flushing clears the mark left by the previous change, so each pass proves that its own
        // change sets it.
        ASSERT_TRUE(other.Flush());
        changes[i](other.CurrenciesData());
        EXPECT_TRUE(other.HasUnsavedChanges());
        EXPECT_FALSE(Progress().HasUnsavedChanges());
    }
}

}  // namespace
}  // namespace Tarvolin::Progress
