#pragma once
// Numbers as the player reads them, always in the invariant style: '.' before the decimals and ',' between
// thousands, whatever the process locale says.
#include <string>
#include <string_view>

namespace Engine {

class NumberFormat {
public:
    /// Formats a value by pattern:
    ///   "0"             whole number, no grouping ("1234")
    ///   "0.0", "0.00"   that many decimals, always shown
    ///   "0.##"          up to that many decimals, trailing zeros dropped; '0's then '#'s may mix ("0.0#")
    ///   "N", "N<k>"     thousands grouped and k decimals (default 2): 1234.5 -> "1,234.50"
    /// Halves round away from zero, judged on the shortest decimal that reads back as the value, so 2.675 shows
    /// "2.68". A value that rounds to zero shows no minus sign. NaN and infinities show "NaN", "Infinity",
    /// "-Infinity". An unknown pattern is logged and the value formatted as "0.##".
    [[nodiscard]] static std::string Format(double value, std::string_view pattern);
    /// A value already in percent with two decimals and a percent sign: 12.5 -> "12.50%".
    [[nodiscard]] static std::string Percent(double value);
    /// A whole number with thousands grouped: 1234567 -> "1,234,567".
    [[nodiscard]] static std::string Grouped(long long value);
};

}  // namespace Engine
