/*
 * Pins down the text TimeFormat makes from a span of seconds, first in the short form of at most
 * two units, then in the form whose units the caller picks. Both tests build their input with
 * Span, so an expected string can be read directly against its days, hours, minutes and seconds.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/platform/Localization.h"
#include "game/core/TimeFormat.h"
#include "tests/game/core/GameCoreTest.h"

using Tarvolin::Utilities::TimeFormat;
using namespace std::chrono_literals;

namespace {
class TimeFormatTest : public Tarvolin::Testing::GameCoreTest {};

constexpr std::chrono::seconds Span(int days, int hours, int minutes, int seconds) {
    return std::chrono::days(days) + std::chrono::hours(hours) + std::chrono::minutes(minutes) +
           std::chrono::seconds(seconds);
}
}  // namespace

TEST_F(TimeFormatTest, GetTimeTextShowsTheLargestPartAndTheOneBelowIt) {
    // The lower unit stays even at zero, so 5 h 0 min 9 s gives "5h 0m" and not "5h 9s".
    struct Case {
        std::chrono::seconds span;
        bool oneParameter;
        const char* text;
    } cases[] = {
        {Span(2, 5, 7, 9), false, "2d 5h"}, {Span(2, 5, 7, 9), true, "2d"},     {Span(0, 5, 7, 9), false, "5h 7m"},
        {Span(0, 5, 0, 9), false, "5h 0m"}, {Span(0, 0, 7, 9), false, "7m 9s"}, {Span(0, 0, 7, 9), true, "7m"},
        {Span(0, 0, 0, 42), false, "42s"},  {Span(0, 0, 0, 0), true, "0s"},     {Span(1, 0, 0, 0), false, "1d 0h"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeFormat::GetTimeText(c.span, c.oneParameter), c.text) << c.span.count() << " s";
}

TEST_F(TimeFormatTest, GetTimeFormatJoinsTheChosenPartsInTheCurrentLanguage) {
    // The flags run from days to seconds. Hours are off here, so the 4 h vanish and are not
    // carried into the minutes.
    EXPECT_EQ(TimeFormat::GetTimeFormat(Span(3, 4, 5, 6), true, false, true, true), "3d 5m 6s");
    EXPECT_EQ(TimeFormat::GetTimeFormat(Span(3, 4, 5, 6), false, false, false, false), "");
    // Switched after the English checks, because the language is shared state that later calls
    // read.
    Engine::Localization::SetLanguage("ru");
    EXPECT_EQ(TimeFormat::GetTimeFormat(Span(0, 4, 5, 0), false, true, true, false), "4ч 5м");
}
