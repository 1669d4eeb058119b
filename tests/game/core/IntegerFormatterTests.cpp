/*
 * Checks two integer-to-text conversions, short amounts and timer strings, against tables of
 * inputs and expected texts. Each row becomes a test of its own, named after its input.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/core/IntegerFormatter.h"

using Tarvolin::IntegerFormatter;

namespace {
struct Case {
    int value;
    const char* text;
};

/// Test names from the input: "1500", "Minus5".
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    // GoogleTest allows no minus sign in a test name, so it is spelled out. Widening before the
    // negation keeps the smallest int from overflowing. Names must be unique, so a value may
    // appear only once in each table.
    int v = info.param.value;
    return v < 0 ? "Minus" + std::to_string(-static_cast<long long>(v)) : std::to_string(v);
}

// GoogleTest finds this by argument type and uses it to show the row in failure messages.
void PrintTo(const Case& c, std::ostream* out) { *out << c.value << " -> \"" << c.text << '"'; }

class FormatToShort : public ::testing::TestWithParam<Case> {};
class ToTimerString : public ::testing::TestWithParam<Case> {};
}  // namespace

TEST_P(FormatToShort, TruncatesToTheDecimalsOfItsMagnitude) {
    EXPECT_EQ(IntegerFormatter::FormatToShort(GetParam().value), GetParam().text);
}

// Digits are cut, never rounded up: 1999 gives 1.99K and 999999 stays 999K instead of becoming 1M.
// At most three digits remain, and trailing zeros go. Negative amounts are not shortened.
INSTANTIATE_TEST_SUITE_P(Examples, FormatToShort,
                         ::testing::Values(Case{0, "0"}, Case{999, "999"}, Case{-4500, "-4500"}, Case{1000, "1K"},
                                           Case{1500, "1.5K"}, Case{1999, "1.99K"}, Case{12345, "12.3K"},
                                           Case{999999, "999K"}, Case{1000000, "1M"}, Case{1150000, "1.15M"},
                                           Case{1050000, "1.05M"}, Case{1234567, "1.23M"}, Case{99999999, "99.9M"},
                                           Case{1000000000, "1B"}, Case{2147483647, "2.14B"}),
                         CaseName);

TEST_P(ToTimerString, WritesTwoDigitMinutesAndSeconds) {
    EXPECT_EQ(IntegerFormatter::ToTimerString(GetParam().value), GetParam().text);
}

// Minutes do not roll over into hours, so 3600 gives 60:00, and a negative time shows as 00:00.
INSTANTIATE_TEST_SUITE_P(Examples, ToTimerString,
                         ::testing::Values(Case{65, "01:05"}, Case{600, "10:00"}, Case{0, "00:00"}, Case{9, "00:09"},
                                           Case{599, "09:59"}, Case{3600, "60:00"}, Case{-5, "00:00"}),
                         CaseName);
