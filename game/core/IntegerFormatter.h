#pragma once
#include <string>

namespace Tarvolin {

/// Short texts for counts and countdowns as the player reads them; the same in every language.
class IntegerFormatter {
public:
    /// Thousands, millions and billions with a suffix ("K", "M", "B"), truncated (never rounded up) to two decimals
    /// below 10, one below 100 and none above, without trailing zeros: 1500 -> "1.5K", 999999 -> "999K",
    /// 1234567 -> "1.23M". Values below 1000 (negative ones too) are written in full.
    [[nodiscard]] static std::string FormatToShort(int value);
    /// Minutes and seconds of a countdown, at least two digits each: 65 -> "01:05", 600 -> "10:00". A countdown
    /// that has run past its end (a negative value) shows "00:00".
    [[nodiscard]] static std::string ToTimerString(int seconds);
};

}  // namespace Tarvolin
