/*
 * Turns numbers into text by working on decimal digits rather than binary arithmetic. Format
 * parses the pattern, falls back with a warning when it is unknown, and answers NaN and infinities
 * itself. Finite values pass through ShortestDecimal and RoundToDecimals, then are assembled digit
 * by digit. Percent goes through Format, while Grouped shares only the thousands separator.
 */
#include "engine/core/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Engine {
namespace {

struct Pattern {
    int requiredDecimals = 0;
    int optionalDecimals = 0;
    bool grouped = false;
};

constexpr Pattern FallbackPattern{0, 2, false};  // "0.##"

std::optional<Pattern> ParsePattern(std::string_view text) {
    // A bare "N" means two fixed decimals with grouping, and "N1" means one.
    if (!text.empty() && (text[0] == 'N' || text[0] == 'n')) {
        std::string_view count = text.substr(1);
        if (count.empty()) return Pattern{2, 0, true};
        int decimals = 0;
        auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), decimals);
        if (error != std::errc{} || end != count.data() + count.size() || count.size() > 2) return std::nullopt;
        return Pattern{decimals, 0, true};
    }
    if (text == "0") return Pattern{};
    if (text.size() < 3 || !text.starts_with("0.")) return std::nullopt;
    std::string_view decimals = text.substr(2);
    // Zeros come first, then only hashes: "0.0##" gives one required and two optional decimals,
    // while "0.#0" is rejected.
    size_t zeros = decimals.find_first_not_of('0');
    if (zeros == std::string_view::npos) zeros = decimals.size();
    if (decimals.find_first_not_of('#', zeros) != std::string_view::npos) return std::nullopt;
    return Pattern{int(zeros), int(decimals.size() - zeros), false};
}

/// A non-negative value as significant decimal digits (no leading zeros; empty for zero) and the position of the
/// decimal point counted from the first digit: 12.5 is {"125", 2}, 0.004 is {"4", -2}.
struct Decimal {
    std::string digits;
    int point = 0;
};

/// The shortest decimal that reads back as the value, so rounding sees the number as it was written, not the
/// binary approximation of it (2.675 is stored as 2.67499999...).
Decimal ShortestDecimal(double magnitude) {
    std::string text = fmt::format("{}", magnitude);  // shortest round trip, e.g. "1234.5", "1e+20", "1.5e-07"
    size_t e = text.find('e');
    int exponent = 0;
    if (e != std::string::npos) {
        const char* first = text.data() + e + 1;
        if (*first == '+') ++first;
        std::from_chars(first, text.data() + text.size(), exponent);
        text.resize(e);
    }
    size_t dot = text.find('.');
    Decimal d;
    // "1.5e-07" has its dot at 1 and exponent -7, so the point is -6: 0.15 times ten to the power
    // -6.
    d.point = int(dot == std::string::npos ? text.size() : dot) + exponent;
    if (dot != std::string::npos) text.erase(dot, 1);
    size_t firstNonZero = text.find_first_not_of('0');
    if (firstNonZero == std::string::npos) return {};
    d.digits = text.substr(firstNonZero);
    // Dropping leading zeros moves the point left by as many: "0.004" becomes "0004" with point 1,
    // then "4" with point -2.
    d.point -= int(firstNonZero);
    return d;
}

/// Cuts the digits after `decimals` places, rounding half away from zero.
void RoundToDecimals(Decimal& d, int decimals) {
    // Number of leading digits that survive: 2.675 to two decimals has point 1, keeps 3 digits of
    // "2675" and rounds up on the 5 to 2.68.
    int keep = d.point + decimals;
    if (keep >= int(d.digits.size())) return;
    if (keep < 0) {
        d = {};
        return;
    }
    bool roundUp = d.digits[size_t(keep)] >= '5';
    d.digits.resize(size_t(keep));
    if (!roundUp) return;  // the first digit is never 0, so only cutting every digit leaves zero
    int i = keep - 1;
    while (i >= 0 && d.digits[size_t(i)] == '9') d.digits[size_t(i--)] = '0';
    if (i >= 0) {
        ++d.digits[size_t(i)];
    } else {
        // Either all kept digits were 9 or none were kept: 9.99 to one decimal goes "99", "00",
        // "100" with point 2, giving 10.0, and 0.006 to two decimals gives 0.01.
        d.digits.insert(d.digits.begin(), '1');
        ++d.point;
    }
}

char DigitAt(const Decimal& d, int index) { return index >= 0 && index < int(d.digits.size()) ? d.digits[size_t(index)] : '0'; }

std::string GroupThousands(std::string_view digits) {
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

std::string FormatFinite(double value, const Pattern& pattern) {
    Decimal d = ShortestDecimal(std::fabs(value));
    RoundToDecimals(d, pattern.requiredDecimals + pattern.optionalDecimals);

    std::string whole;
    // Positions past the stored digits read as 0, so 1e20, one digit with point 21, prints a 1 and
    // twenty zeros.
    for (int i = 0; i < d.point; ++i) whole += DigitAt(d, i);
    if (whole.empty()) whole = "0";
    std::string fraction;
    for (int j = 0; j < pattern.requiredDecimals + pattern.optionalDecimals; ++j) fraction += DigitAt(d, d.point + j);
    while (int(fraction.size()) > pattern.requiredDecimals && fraction.back() == '0') fraction.pop_back();

    // A value that rounds to zero loses its sign: -0.001 with "0.00" prints "0.00".
    std::string text = value < 0 && !d.digits.empty() ? "-" : "";
    text += pattern.grouped ? GroupThousands(whole) : whole;
    if (!fraction.empty()) text += '.' + fraction;
    return text;
}

}  // namespace

std::string NumberFormat::Format(double value, std::string_view pattern) {
    std::optional<Pattern> parsed = ParsePattern(pattern);
    if (!parsed) {
        Log::Warning("NumberFormat", fmt::format("unknown pattern \"{}\" for {}; using \"0.##\"", pattern, value));
        parsed = FallbackPattern;
    }
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return FormatFinite(value, *parsed);
}

// The value is taken as percent already and is not multiplied: 12.5 gives "12.50%".
std::string NumberFormat::Percent(double value) { return Format(value, "0.00") + '%'; }

std::string NumberFormat::Grouped(long long value) {
    std::string digits = fmt::format("{}", value);
    // The sign comes off first, or "-123456" would group as "-,123,456"; cutting it from the text
    // also avoids negating the smallest long long, which would overflow.
    if (value < 0) return '-' + GroupThousands(std::string_view(digits).substr(1));
    return GroupThousands(digits);
}

}  // namespace Engine
