/*
 * Turns integers into short display text. FormatToShort expresses the value as a whole count of
 * the last digit it will show, and WithDecimals puts the decimal point back.
 */
#include "game/core/IntegerFormatter.h"

#include <algorithm>
#include <array>

namespace Tarvolin {
namespace {

struct Magnitude {
    int divisor;
    const char* suffix;
};

// Largest first, because FormatToShort stops at the first divisor the value reaches.
constexpr std::array<Magnitude, 3> Magnitudes{{{1'000'000'000, "B"}, {1'000'000, "M"}, {1'000, "K"}}};

/// `scaled` hundredths (or tenths, or units, by `decimals`) written with up to that many decimals, zeros dropped.
std::string WithDecimals(long long scaled, int decimals) {
    long long unit = decimals == 2 ? 100 : decimals == 1 ? 10 : 1;
    std::string text = std::to_string(scaled / unit);
    // Adding unit keeps leading zeros: 1050 arrives as 105, its remainder 5 becomes "105", and
    // cutting the 1 leaves "05", giving "1.05K".
    std::string fraction = decimals == 0 ? "" : std::to_string(scaled % unit + unit).substr(1);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    return fraction.empty() ? text : text + "." + fraction;
}

}  // namespace

std::string IntegerFormatter::FormatToShort(int value) {
    for (const Magnitude& magnitude : Magnitudes) {
        if (value < magnitude.divisor) continue;
        // Integer division truncates exactly where a floating-point product (1.15 * 100 = 114.999...) would not.
        int whole = value / magnitude.divisor;
        int decimals = whole < 10 ? 2 : whole < 100 ? 1 : 0;
        // The value of one last shown digit: 12345 has whole 12, so one decimal, step 100 and 123
        // steps, giving "12.3K".
        int step = magnitude.divisor / (decimals == 2 ? 100 : decimals == 1 ? 10 : 1);
        return WithDecimals(value / step, decimals) + magnitude.suffix;
    }
    return std::to_string(value);
}

std::string IntegerFormatter::ToTimerString(int seconds) {
    seconds = std::max(seconds, 0);
    int minutes = seconds / 60;
    int rest = seconds % 60;
    return (seconds < 600 ? "0" : "") + std::to_string(minutes) + ":" + (rest <= 9 ? "0" : "") + std::to_string(rest);
}

}  // namespace Tarvolin
