/*
 * Checks how chests are held, timed, opened and claimed, using a clock the tests set or advance
 * themselves. An opening chest depends on two things: its stored start time, from which the time
 * left is worked out after a reload or refresh, and a countdown that ticks while frames run.
 * Restarts are imitated by saving the document text, moving the clock and loading the text again.
 * Chests are addressed by instance ID, because several may share one bank ID and their positions
 * in the list shift.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <string>

#include "engine/core/Entity.h"
#include "engine/input/scripted/ScriptedInput.h"
#include "game/core/Global.h"
#include "game/core/RoutinesHolder.h"
#include "game/progress/ChestConfig.h"
#include "game/progress/ChestsManager.h"
#include "tests/game/progress/MetaProgressTest.h"
#include "tests/support/CaseName.h"

namespace Tarvolin::Testing {
namespace {

using Chests = Meta::Chests::ChestsManager;
using Meta::Chests::ChestID;
using namespace std::chrono_literals;

class ChestsManagerTests : public MetaProgressTest {
protected:
    void SetUp() override {
        MetaProgressTest::SetUp();
        Engine::Entity::Create("Routines").Add<RoutinesHolder>();
    }
    static Chests& Held() { return Progress().ChestsData(); }
    // Returns the instance ID of the last chest in the list, so it may be used only when the chest
    // is sure to be accepted. A refused chest would give the ID of an earlier one, or read the
    // back of an empty list.
    static uint64_t Add(int chest) {
        Held().AddChest(ChestID(chest));
        return Held().ChestsStates().back().InstanceID();
    }
    // FindChest gives null for a chest that is no longer held, so pass only the ID of a held one.
    static const Chests::ChestState& Chest(uint64_t id) { return *Held().FindChest(id); }
    static std::string TimeText(Engine::Clock::TimePoint time) {
        return Engine::Clock::Format(time, Chests::TimeFormat);
    }
};

TEST_F(ChestsManagerTests, AChestBeyondTheFreeSlotsIsNeitherHeldNorCounted) {
    // One more than the limit is offered; the extra chest must change neither the list nor the
    // received count.
    for (int i = 0; i < Chests::MaxChests + 1; ++i) Held().AddChest(ChestID(Quick));
    EXPECT_EQ(Held().ChestsStates().size(), size_t(Chests::MaxChests));
    EXPECT_EQ(Held().ChestsReceivedCount(), Chests::MaxChests);
}

TEST_F(ChestsManagerTests, AChestMissingFromTheBankIsNotAdded) {
    Held().AddChest(ChestID(99));
    EXPECT_TRUE(Held().ChestsStates().empty());
    EXPECT_EQ(Held().ChestsReceivedCount(), 0);
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Error, {"99"}));
}

TEST_F(ChestsManagerTests, OpeningStoresItsStartAsDayMonthYearAndTime) {
    uint64_t chest = Add(Slow);
    Held().StartChestOpening(chest);
    EXPECT_EQ(Chest(chest).OpenStartTime, "15-06-2025 10:00:00");
    std::regex asciiDigits("[0-9]{2}-[0-9]{2}-[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}");
    EXPECT_TRUE(std::regex_match(Chest(chest).OpenStartTime, asciiDigits));
    EXPECT_NE(Stored().find(R"("OpenStartTime":"15-06-2025 10:00:00")"), std::string::npos);
}

// The Slow chest takes 3600 seconds. Half an hour away leaves 1800, and 72 hours away leaves 0
// rather than a negative time. With the clock moved back 48 hours the time left is capped at 3600,
// not 3600 plus two days.
struct RestartCase {
    std::string name;
    std::chrono::seconds away;
    bool ready;
    double timeLeft;
};

class ChestTimerAcrossRestart : public ChestsManagerTests, public testing::WithParamInterface<RestartCase> {};

TEST_P(ChestTimerAcrossRestart, CountsTheTimeAwayWithinTheOpeningTime) {
    Held().StartChestOpening(Add(Slow));
    // The text is taken before the clock moves, so it carries the original start time as a closed
    // game would have left it.
    std::string saved = Stored();
    Engine::Clock::Set(Start() + GetParam().away);
    LoadFrom(saved);
    Held().CheckChests();
    const Chests::ChestState& chest = Held().ChestsStates().at(0);
    EXPECT_EQ(chest.CanBeOpened, GetParam().ready);
    EXPECT_EQ(chest.IsOpening, !GetParam().ready);
    EXPECT_DOUBLE_EQ(chest.TimeLeft, GetParam().timeLeft);
    // CheckChests also has to restart the countdown of an unfinished chest, since the reloaded
    // progress starts without one.
    EXPECT_EQ(Held().IsCountdownRunning(chest.InstanceID()), !GetParam().ready);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChestTimerAcrossRestart,
                         testing::Values(RestartCase{"HalfAnHourAway", 30min, false, 1800},
                                         RestartCase{"AnHourAway", 1h, true, 0},
                                         RestartCase{"DaysAway", 72h, true, 0},
                                         RestartCase{"ClockMovedBackByDays", -48h, false, 3600}),
                         ByName{});

// The clock goes back two days, so the stored start lies in the future and is replaced by the new
// now. An hour later, at Start() - 47h, the chest is ready. Had the old start been kept, it would
// still be in the future and every reload would begin the full hour again.
TEST_F(ChestsManagerTests, AStartLaterThanNowIsRewrittenAsNowSoTheChestTakesItsFullTimeOnce) {
    Held().StartChestOpening(Add(Slow));
    std::string saved = Stored();
    Engine::Clock::Set(Start() - 48h);
    LoadFrom(saved);
    Held().CheckChests();
    EXPECT_EQ(Held().ChestsStates().at(0).OpenStartTime, TimeText(Start() - 48h));
    saved = Stored();
    Engine::Clock::Set(Start() - 47h);
    LoadFrom(saved);
    Held().CheckChests();
    EXPECT_TRUE(Held().ChestsStates().at(0).CanBeOpened) << "an hour after the clock moved back";
}

TEST_F(ChestsManagerTests, AnUnreadableStartIsRewrittenAsNowAndSaved) {
    // The date is written in digits that are not ASCII. The stored TimeLeft of 5 is not trusted
    // either: the chest gets its full opening time from now.
    LoadFrom(R"({"chestsData":{"chestsStates":[{"ID":1,"IsOpening":true,"OpenStartTime":"٣١-١٢-٢٠٢٤ 10:00:00",
              "TimeLeft":5}],"chestsReceivedCount":1}})");
    Held().CheckChests();
    const Chests::ChestState& chest = Held().ChestsStates().at(0);
    EXPECT_EQ(chest.OpenStartTime, "15-06-2025 10:00:00");
    EXPECT_DOUBLE_EQ(chest.TimeLeft, SlowSeconds);
    EXPECT_NE(Stored().find(R"("OpenStartTime":"15-06-2025 10:00:00")"), std::string::npos);
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Warning, {"cannot be read"}));
}

// The Brief chest takes 3 seconds, so after 2.5 seconds two ticks have passed and 1 second is
// left. The repeated start and CheckChests must not add countdowns, as two running together would
// already have used up the time. The only announced change is the one to ready; starting and
// ticking announce nothing.
TEST_F(ChestsManagerTests, ACountdownTicksOncePerSecondAndEndsReadyOnce) {
    uint64_t chest = Add(Brief);
    int changes = 0;
    auto listening = Held().OnChestStateChanged.Add([&](const Chests::ChestState&) { ++changes; });
    Held().StartChestOpening(chest);
    Held().StartChestOpening(chest);
    Held().CheckChests();
    Seconds(2.5f);
    EXPECT_FALSE(Chest(chest).CanBeOpened) << "a second countdown would have finished it";
    EXPECT_DOUBLE_EQ(Chest(chest).TimeLeft, 1);
    Seconds(1.f);
    EXPECT_TRUE(Chest(chest).CanBeOpened);
    EXPECT_FALSE(Held().IsCountdownRunning(chest));
    // Extra time after the end would expose a countdown that was still running and announced the
    // chest again.
    Seconds(2.f);
    EXPECT_EQ(changes, 1);
}

TEST_F(ChestsManagerTests, ForceFinishingStopsTheCountdown) {
    uint64_t chest = Add(Brief);
    int changes = 0;
    auto listening = Held().OnChestStateChanged.Add([&](const Chests::ChestState&) { ++changes; });
    Held().StartChestOpening(chest);
    Held().ForceFinishChestOpening();
    EXPECT_TRUE(Chest(chest).CanBeOpened);
    EXPECT_FALSE(Held().IsCountdownRunning(chest));
    // Four seconds is longer than the whole opening time, so a countdown left behind would have
    // ended by now and raised the count to 2.
    Seconds(4.f);
    EXPECT_EQ(changes, 1);
}

TEST_F(ChestsManagerTests, AnHourPassingWithNoFramesIsCaughtUpWhenTheTimersAreRefreshed) {
    uint64_t chest = Add(Slow);
    Held().StartChestOpening(chest);
    // Advancing the clock runs no frames, so the countdown does not tick and the chest stays
    // closed until the refresh compares the stored start with the clock.
    Engine::Clock::Advance(1h);
    EXPECT_FALSE(Chest(chest).CanBeOpened);
    Held().RefreshChestsTimersOnUnpause();
    EXPECT_TRUE(Chest(chest).CanBeOpened);
}

TEST_F(ChestsManagerTests, TheWindowRegainingFocusRefreshesTheTimersAfterStartUp) {
    uint64_t chest = Add(Slow);
    Held().StartChestOpening(chest);
    Global::CheckChests();
    Engine::ScriptedInput::SetFocus(false);
    // A frame runs after each focus change, so the loss and the return are seen as separate
    // events.
    Frames(1);
    Engine::Clock::Advance(1h);
    Engine::ScriptedInput::SetFocus(true);
    Frames(1);
    EXPECT_TRUE(Chest(chest).CanBeOpened);
}

// Both Slow chests have the same bank ID. Removing the first moves its twin to index 0, yet the
// twin's ID still finds it, and the removed ID finds nothing and only causes a warning.
TEST_F(ChestsManagerTests, AHeldChestIsFoundByItsOwnIdentityWhateverTheListDoes) {
    uint64_t first = Add(Slow);
    uint64_t twin = Add(Slow);
    Add(Quick);
    Add(Rare);
    Held().RemoveChest(first);
    EXPECT_EQ(Held().FindChest(first), nullptr);
    Held().StartChestOpening(twin);
    EXPECT_TRUE(Chest(twin).IsOpening);
    EXPECT_EQ(Held().ChestsStates().at(0).InstanceID(), twin);
    Held().StartChestOpening(first);
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Warning, {"no longer held"}));
}

TEST_F(ChestsManagerTests, AClaimGivesAReadyChestsContentsOnceAndDropsIt) {
    uint64_t chest = Add(Slow);
    const auto* config = ChestID(Slow).Item();
    ASSERT_NE(config, nullptr);
    // A refused claim must leave the chest in place, since the same ID is opened and claimed
    // below.
    EXPECT_FALSE(Held().ClaimChest(chest, config->GetContents())) << "not ready yet";
    Held().StartChestOpening(chest);
    Held().ForceFinishChestOpening();
    EXPECT_TRUE(Held().ClaimChest(chest, config->GetContents()));
    EXPECT_FALSE(Held().ClaimChest(chest, config->GetContents()));
    // One payment of 50 after three claim attempts: the one made too early and the repeated one
    // gave nothing.
    EXPECT_EQ(Progress().CurrenciesData().GetAmount(Currencies::ECurrencyType::Soft), 50);
    EXPECT_TRUE(Held().ChestsStates().empty());
}

// The first call hands out predefined chest 4 although its weight is 0, because the predefined
// list does not go through the weighted draw. The second call finds that list used up and no
// positive weight to draw from, so it adds nothing and logs an error.
TEST_F(ChestsManagerTests, RandomChestsAreThePredefinedOnesFirstAndNoneWhenNoWeightIsPositive) {
    Write("Parameters/ChestsParameters.json", R"({"predefinedChests": [{"id": 4}]})");
    Write("DataBanks/ChestsBank.json", R"({"items": [{"id": 4, "probabilityWeight": 0}]})");
    Held().AddRandomChest();
    Held().AddRandomChest();
    ASSERT_EQ(Held().ChestsStates().size(), 1u);
    EXPECT_EQ(Held().ChestsStates()[0].ID, 4);
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Error, {"positive probabilityWeight"}));
}

}  // namespace
}  // namespace Tarvolin::Testing
