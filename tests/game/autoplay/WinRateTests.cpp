/*
 * Compares the bounds that WinRate computes with a table of reference values, one test for each
 * row, and checks that the rate itself lies between them.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/autoplay/WinRate.h"
#include "tests/support/CaseName.h"

namespace {
using Tarvolin::Autoplay::WinRate;

struct WilsonCase {
    std::string name;
    // Wins first, then matches: {5, 10} is half of ten.
    WinRate rate;
    double low;
    double high;
};

// Reference values of the 95 % Wilson score interval from the closed formula, to four places.
const WilsonCase WilsonCases[] = {
    {"no matches span everything", {0, 0}, 0, 1},
    {"half of ten", {5, 10}, 0.2366, 0.7634},
    {"none of ten starts at zero", {0, 10}, 0, 0.2775},
    {"all of ten reaches one", {10, 10}, 0.7225, 1},
    {"one of a single match", {1, 1}, 0.2065, 1},
    {"many matches narrow it", {600, 1000}, 0.5693, 0.6299},
};

class WilsonInterval : public testing::TestWithParam<WilsonCase> {};

TEST_P(WilsonInterval, MatchesTheReferenceAndHoldsTheRate) {
    const WilsonCase& row = GetParam();
    // The table is rounded to four places, an error of at most 0.00005, which this tolerance
    // covers.
    EXPECT_NEAR(row.rate.Low(), row.low, 1e-4);
    EXPECT_NEAR(row.rate.High(), row.high, 1e-4);
    // With no matches this also rules out a NaN rate, since a comparison with NaN fails.
    EXPECT_LE(row.rate.Low(), row.rate.Rate());
    EXPECT_GE(row.rate.High(), row.rate.Rate());
}

INSTANTIATE_TEST_SUITE_P(Cases, WilsonInterval, testing::ValuesIn(WilsonCases), Tarvolin::Testing::ByName{});
}  // namespace
