/*
 * Checks the clock's three modes (system time, shifted by an offset, frozen) and its conversion
 * between time points and local text. The clock's mode and the C library's time zone are shared by
 * the whole process, so the fixture puts both back after each test. Zones are given as POSIX rule
 * strings, which need no zone database and make the expected results independent of the machine.
 * The last part feeds Parse malformed or impossible texts and expects no value.
 */
#include <time.h>

#include <gtest/gtest.h>

#include "engine/platform/Clock.h"
#include "tests/engine/platform/ScopedEnvironment.h"
#include "tests/support/CaseName.h"

namespace Engine {
namespace {
using namespace std::chrono_literals;
using TimePoint = Clock::TimePoint;

constexpr std::string_view displayPattern = "dd-MM-yyyy HH:mm:ss";
constexpr std::string_view compactPattern = "yyyyMMdd-HHmmss";
// 2024-03-05 14:07:09 UTC
const TimePoint sample = std::chrono::system_clock::from_time_t(1709647629);

// Runs each test in a known time zone; the C library reads TZ again only on tzset.
class LocalClock : public testing::Test {
protected:
    void UseZone(const std::string& zone) {
        environment.Set("TZ", zone);
        tzset();
    }
    // The variable must be restored before tzset, or the C library would read the test's zone
    // again and keep it for later tests.
    void TearDown() override {
        Clock::UseSystem();
        environment.Restore();
        tzset();
    }

    Testing::ScopedEnvironment environment;
};

TEST_F(LocalClock, FollowsTheSystemUntilSetAndStaysFrozenAfter) {
    TimePoint before = std::chrono::system_clock::now();
    TimePoint now = Clock::Now();
    EXPECT_LE(before, now);
    EXPECT_LE(now, std::chrono::system_clock::now());

    Clock::Set(sample);
    EXPECT_EQ(Clock::Now(), sample);
    EXPECT_EQ(Clock::Now(), sample);
    // Only Advance moves a frozen clock, so the result is exact and needs no tolerance.
    Clock::Advance(90s);
    EXPECT_EQ(Clock::Now(), sample + 90s);

    Clock::UseSystem();
    EXPECT_LE(before, Clock::Now());
    // The sample lies in the past, so a later reading shows that the frozen time was let go.
    EXPECT_GT(Clock::Now(), sample + 90s);
}

// Now lies between two system readings taken around it, both shifted by `offset`.
void ExpectShiftedBy(std::chrono::seconds offset) {
    // Real time passes between the calls, so the test brackets the reading instead of asking for
    // equality.
    TimePoint before = std::chrono::system_clock::now();
    TimePoint now = Clock::Now();
    TimePoint after = std::chrono::system_clock::now();
    EXPECT_LE(before + offset, now);
    EXPECT_LE(now, after + offset);
}

TEST_F(LocalClock, ReadsTheSystemTimeShiftedByTheLastOffsetUntilUseSystem) {
    Clock::SetOffset(3h);
    ExpectShiftedBy(3h);
    // If offsets added up, the clock would be 3 hours outside the narrow window checked next.
    Clock::SetOffset(-24h * 400);
    ExpectShiftedBy(-24h * 400);  // the last offset replaces the one before, never adds to it

    Clock::UseSystem();
    ExpectShiftedBy(0s);
}

TEST_F(LocalClock, OffsetLeavesAFrozenClockAlone) {
    Clock::SetOffset(24h);
    // Freezing takes the given time as it is: the offset of 24 hours set before must not be added
    // to it.
    Clock::Set(sample);
    EXPECT_EQ(Clock::Now(), sample);
    Clock::Advance(90s);
    EXPECT_EQ(Clock::Now(), sample + 90s);
    Clock::SetOffset(-1h);
    EXPECT_EQ(Clock::Now(), sample + 90s);

    Clock::UseSystem();
    ExpectShiftedBy(0s);  // unfreezing drops the offset too
}

TEST_F(LocalClock, FormatsLocalTimeInBothPatterns) {
    UseZone("XYZ-3");  // three hours east of UTC, no daylight saving
    // The sample is 14:07:09 UTC, and three hours more give 17:07:09. POSIX zone strings count
    // hours west of UTC, which is why the zone to the east has a minus sign.
    EXPECT_EQ(Clock::Format(sample, displayPattern), "05-03-2024 17:07:09");
    EXPECT_EQ(Clock::Format(sample, compactPattern), "20240305-170709");
    EXPECT_EQ(Clock::Format(sample + 999ms, compactPattern), "20240305-170709") << "fractions of a second are dropped";
}

TEST_F(LocalClock, ReadsTextAsLocalTime) {
    UseZone("XYZ-3");
    EXPECT_EQ(Clock::Parse("05-03-2024 17:07:09", displayPattern), sample);
    EXPECT_EQ(Clock::Parse("20240305-170709", compactPattern), sample);
    // Midnight UTC of 1 January 1970 is the zero time point. It must come back as a real value,
    // distinct from the empty result of a failed parse.
    EXPECT_EQ(Clock::Parse("01-01-1970 03:00:00", displayPattern), TimePoint{});
}

TEST_F(LocalClock, AppliesDaylightSavingForTheDateRead) {
    // Standard time is one hour ahead of UTC. Summer time adds another hour from the last Sunday
    // in March to the last Sunday in October.
    UseZone("CET-1CEST,M3.5.0,M10.5.0/3");
    // Noon in January is 11:00 UTC and noon in July is 10:00 UTC, so the offset must come from the
    // date being read and not from today's.
    EXPECT_EQ(Clock::Parse("15-01-2024 12:00:00", displayPattern), std::chrono::system_clock::from_time_t(1705316400));
    EXPECT_EQ(Clock::Parse("15-07-2024 12:00:00", displayPattern), std::chrono::system_clock::from_time_t(1721037600));
}

TEST_F(LocalClock, ReadsBackWhatItWrote) {
    UseZone("CET-1CEST,M3.5.0,M10.5.0/3");
    // The times cover winter, summer (130 days after 5 March is 13 July), the second before the
    // epoch and the last second of 2099 in UTC. They are whole seconds, since Format drops
    // fractions, and none falls in the autumn hour that occurs twice.
    for (TimePoint time :
         {sample, sample + 24h * 130, TimePoint{} - 1s, std::chrono::system_clock::from_time_t(4102444799)}) {
        for (std::string_view pattern : {displayPattern, compactPattern}) {
            std::string text = Clock::Format(time, pattern);
            EXPECT_EQ(Clock::Parse(text, pattern), time) << text;
        }
    }
}

TEST_F(LocalClock, ReadsTheSecondBeforeTheEpoch) {
    UseZone("UTC0");
    EXPECT_EQ(Clock::Format(TimePoint{} - 1s, displayPattern), "31-12-1969 23:59:59");
    // This moment is -1 as a time_t, the same value mktime returns on failure, so Parse must not
    // take it for an error.
    EXPECT_EQ(Clock::Parse("31-12-1969 23:59:59", displayPattern), TimePoint{} - 1s);
}

TEST_F(LocalClock, AcceptsALeapDay) {
    UseZone("UTC0");
    // The expected number is one second before midnight UTC on 1 March 2024.
    EXPECT_EQ(Clock::Parse("29-02-2024 23:59:59", displayPattern), std::chrono::system_clock::from_time_t(1709251199));
}

// The name labels the generated test case. The pattern is a view, which is fine here because it
// refers to the constants above.
struct BadText {
    std::string name;
    std::string text;
    std::string_view pattern;
};

class ClockRejects : public testing::TestWithParam<BadText> {};

TEST_P(ClockRejects, MalformedOrImpossibleText) {
    // A date out of range must be refused and not carried over, as mktime would do by turning 32
    // January into 1 February.
    EXPECT_EQ(Clock::Parse(GetParam().text, GetParam().pattern), std::nullopt) << GetParam().text;
}

// Some texts have the right length and fail only on a character, such as the compact one with a
// space among its digits. 29 February 2023 is the counterpart of the leap day accepted above.
// Signed 64-bit nanoseconds reach about 292 years either side of 1970, so the years 0 and 9999 do
// not fit.
INSTANTIATE_TEST_SUITE_P(
    Texts, ClockRejects,
    testing::Values(BadText{"Empty", "", displayPattern},
                    BadText{"OneDigitDay", "5-03-2024 14:07:09", displayPattern},
                    BadText{"NoSeconds", "05-03-2024 14:07", displayPattern},
                    BadText{"TrailingSpace", "05-03-2024 14:07:09 ", displayPattern},
                    BadText{"SlashesInTheDate", "05/03/2024 14:07:09", displayPattern},
                    BadText{"LetterTBeforeTheTime", "05-03-2024T14:07:09", displayPattern},
                    BadText{"LettersForTheDay", "aa-03-2024 14:07:09", displayPattern},
                    BadText{"SignedDay", "+5-03-2024 14:07:09", displayPattern},
                    BadText{"LetterInTheMinutes", "05-03-2024 14:0x:09", displayPattern},
                    BadText{"DayZero", "00-01-2024 00:00:00", displayPattern},
                    BadText{"January32", "32-01-2024 00:00:00", displayPattern},
                    BadText{"February29InACommonYear", "29-02-2023 00:00:00", displayPattern},
                    BadText{"April31", "31-04-2024 00:00:00", displayPattern},
                    BadText{"MonthZero", "05-00-2024 00:00:00", displayPattern},
                    BadText{"Month13", "05-13-2024 00:00:00", displayPattern},
                    BadText{"Hour24", "05-03-2024 24:00:00", displayPattern},
                    BadText{"Minute60", "05-03-2024 12:60:00", displayPattern},
                    BadText{"Second60", "05-03-2024 12:00:60", displayPattern},
                    // Years a nanosecond clock cannot hold.
                    BadText{"YearZero", "01-01-0000 00:00:00", displayPattern},
                    BadText{"Year9999", "31-12-9999 23:59:59", displayPattern},
                    BadText{"CompactWithoutSeconds", "20240305-1407", compactPattern},
                    BadText{"CompactSpaceForTheDash", "20240305 140709", compactPattern},
                    BadText{"CompactSpaceInTheTime", "2024030514070 9", compactPattern},
                    BadText{"CompactGivenTheDisplayForm", "05-03-2024 14:07:09", compactPattern}),
    Tarvolin::Testing::ByName{});

}  // namespace
}  // namespace Engine
