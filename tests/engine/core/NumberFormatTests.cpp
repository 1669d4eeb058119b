/*
 * Checks that numbers turn into the same text whatever the pattern's edge cases or the process
 * locale. One table drives the pattern formatting, and smaller ones cover percentages and grouped
 * integers up to the type limits. The tests that touch global state, namely the log output and the
 * locales, collect their results first, put the state back and only then compare, so a failed
 * check does not leak altered settings into later tests.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <climits>
#include <cmath>
#include <limits>
#include <locale>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"

using namespace Engine;

namespace {
struct FormatCase {
    double value;
    const char* pattern;
    const char* expected;
};

// Halves are judged on the decimal value as written and move away from zero: 2.25 becomes 2.3 and
// -2.25 becomes -2.3. A result that rounds to zero loses its sign. Rounding can also add a digit
// and with it a group, as 999.995 becoming 1,000.00 shows.
const FormatCase FormatCases[] = {
    // up to two decimals, trailing zeros dropped
    {1.5, "0.##", "1.5"},
    {2, "0.##", "2"},
    {1.234, "0.##", "1.23"},
    {1.235, "0.##", "1.24"},
    {1.005, "0.##", "1.01"},  // stored as 1.00499999..., shown as written
    {0.999, "0.##", "1"},
    {-1.5, "0.##", "-1.5"},
    {-0.001, "0.##", "0"},  // no "-0"
    {0.1 + 0.2, "0.##", "0.3"},
    {1.2, "0.0#", "1.2"},
    {1.256, "0.0#", "1.26"},
    // fixed decimals
    {0, "0.0", "0.0"},
    {2.25, "0.0", "2.3"},
    {-2.25, "0.0", "-2.3"},
    {0.05, "0.0", "0.1"},
    {12.5, "0.00", "12.50"},
    {2.675, "0.00", "2.68"},
    {-0.004, "0.00", "0.00"},
    {-0.005, "0.00", "-0.01"},
    {1e-10, "0.00", "0.00"},
    {-0.0, "0.00", "0.00"},
    {9.999, "0.00", "10.00"},
    {123456789.125, "0.00", "123456789.13"},
    // whole numbers
    {2.5, "0", "3"},
    {-2.5, "0", "-3"},
    {0.5, "0", "1"},
    {0.4, "0", "0"},
    {-0.4, "0", "0"},
    {1234567, "0", "1234567"},
    {1e20, "0", "100000000000000000000"},
    {1.5e17, "0", "150000000000000000"},
    // grouped
    {1234.5, "N", "1,234.50"},
    {1234.5, "N2", "1,234.50"},
    {1234.5, "N0", "1,235"},
    {1234.5, "n1", "1,234.5"},
    {0, "N", "0.00"},
    {999.995, "N2", "1,000.00"},
    {-1234567.891, "N2", "-1,234,567.89"},
    {100, "N2", "100.00"},
    {0.5, "N0", "1"},
    {1e15, "N0", "1,000,000,000,000,000"},
    // not finite
    {std::numeric_limits<double>::quiet_NaN(), "0.00", "NaN"},
    {std::numeric_limits<double>::infinity(), "N", "Infinity"},
    {-std::numeric_limits<double>::infinity(), "0", "-Infinity"},
};

/// A C++ locale that writes "1.234,5", as several European locales do.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Each character is a group size by its numeric value, so this is the number 3 and not the
    // digit '3'. The last size repeats for the higher digits.
    std::string do_grouping() const override { return "\3"; }
};
}  // namespace

TEST(NumberFormat, FormatsEachPatternWithHalvesRoundedAwayFromZero) {
    for (const FormatCase& c : FormatCases) {
        EXPECT_EQ(NumberFormat::Format(c.value, c.pattern), c.expected) << c.value << " with \"" << c.pattern << "\"";
    }
}

TEST(NumberFormat, PercentShowsTwoDecimalsOfAValueAlreadyInPercent) {
    // The value is not multiplied by 100: 0.125 gives 0.13%, not 12.50%. Thousands are not
    // separated either, as 1234.5 shows.
    const struct {
        double value;
        const char* expected;
    } cases[] = {{12.5, "12.50%"}, {0, "0.00%"}, {100, "100.00%"}, {-3.333, "-3.33%"}, {0.125, "0.13%"}, {1234.5, "1234.50%"}};
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::Percent(c.value), c.expected) << c.value;
}

TEST(NumberFormat, GroupedSeparatesThousandsIncludingAtTheTypeLimits) {
    // The magnitude of LLONG_MIN is one more than LLONG_MAX, so negating it as a long long would
    // overflow. Values such as -999 and 100000 check that no separator follows the sign or leads
    // the digits.
    const struct {
        long long value;
        const char* expected;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {-1000, "-1,000"},
        {-999, "-999"},
        {1234567, "1,234,567"},
        {-1234567, "-1,234,567"},
        {100000, "100,000"},
        {LLONG_MAX, "9,223,372,036,854,775,807"},
        {LLONG_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::Grouped(c.value), c.expected) << c.value;
}

TEST(NumberFormat, UnknownPatternIsLoggedAndFormattedWithUpToTwoDecimals) {
    for (const char* pattern : {"", "#.##", "0.0x", "N123", "Nx", "0,0", "F2", "0."}) {
        // A fresh list per pattern lets the count below mean one warning for this pattern alone.
        std::vector<LogRecord> records;
        // The sink holds a reference to the local list, so it has to be removed before the list
        // goes out of scope.
        int sink = Log::AddSink([&](const LogRecord& r) { records.push_back(r); });
        Log::SetStandardErrorEnabled(false);
        std::string text = NumberFormat::Format(3.14159, pattern);
        // Restored ahead of the checks, because a failing ASSERT returns from the test at once.
        Log::SetStandardErrorEnabled(true);
        Log::RemoveSink(sink);

        EXPECT_EQ(text, "3.14") << '"' << pattern << '"';
        ASSERT_EQ(records.size(), 1u) << '"' << pattern << '"';
        EXPECT_EQ(records[0].level, ELogLevel::Warning);
        // The message must quote the rejected pattern, so a reader of the log can find it.
        EXPECT_NE(records[0].message.find('"' + std::string(pattern) + '"'), std::string::npos) << records[0].message;
    }
}

TEST(NumberFormat, OutputIgnoresTheProcessLocale) {
    // The new locale takes over the facet and deletes it with its last reference, so there is no
    // delete here. The call returns the locale it replaces, which is kept for restoring.
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    // Copied into a string because later setlocale calls may overwrite the buffer the returned
    // pointer refers to.
    std::string previousC = std::setlocale(LC_ALL, nullptr);
    // The C locale matters only where one with a comma decimal is installed; the C++ one above always is.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
        // setlocale returns null for a locale that is not installed and changes nothing; the first
        // name that works ends the search.
        if (std::setlocale(LC_ALL, name)) break;
    }
    std::string grouped = NumberFormat::Format(1234567.5, "N2");
    std::string decimals = NumberFormat::Format(0.25, "0.##");
    std::string whole = NumberFormat::Grouped(1234567);
    std::setlocale(LC_ALL, previousC.c_str());
    std::locale::global(previous);

    EXPECT_EQ(grouped, "1,234,567.50");
    EXPECT_EQ(decimals, "0.25");
    EXPECT_EQ(whole, "1,234,567");
}
