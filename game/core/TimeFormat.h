#pragma once
#include <chrono>
#include <string>
#include <string_view>

namespace Tarvolin::Utilities {

/// Durations as localised text ("2d 5h"), and the text form of stored wall-clock times.
class TimeFormat {
public:
    /// How wall-clock times (chest opening starts) are stored as text.
    static constexpr std::string_view DateTimeFormat = "dd-MM-yyyy HH:mm:ss";

    /// The chosen parts of `span` joined by " ", each the localised text of "time_days", "time_hours",
    /// "time_minutes" or "time_seconds" with the span's days, hours (0-23), minutes (0-59) or seconds (0-59).
    [[nodiscard]] static std::string GetTimeFormat(std::chrono::seconds span, bool showDays, bool showHours,
                                                   bool showMinutes, bool showSeconds);
    /// The largest non-zero part of `span` and, unless `useOneParameter`, the part below it: "1d 3h", "5m 0s",
    /// "42s" (seconds alone when every larger part is zero).
    [[nodiscard]] static std::string GetTimeText(std::chrono::seconds span, bool useOneParameter);
};

}  // namespace Tarvolin::Utilities
