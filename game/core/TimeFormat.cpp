/*
 * Turns a duration into localised text in two layers. GetTimeText picks the largest part that is
 * not zero and leaves the wording to GetTimeFormat, which splits the total seconds and joins the
 * requested parts.
 */
#include "game/core/TimeFormat.h"

#include "engine/platform/Localization.h"

namespace Tarvolin::Utilities {

std::string TimeFormat::GetTimeFormat(std::chrono::seconds span, bool showDays, bool showHours, bool showMinutes,
                                      bool showSeconds) {
    long long total = span.count();
    struct Part {
        bool shown;
        const char* key;
        long long value;
    };
    // The remainders keep each smaller part within its larger one, while days grow without limit:
    // 97200 seconds give 1 day, 27 % 24 = 3 hours, 0 minutes and 0 seconds.
    const Part parts[] = {{showDays, "time_days", total / 86400},
                          {showHours, "time_hours", total / 3600 % 24},
                          {showMinutes, "time_minutes", total / 60 % 60},
                          {showSeconds, "time_seconds", total % 60}};
    std::string text;
    for (const Part& part : parts) {
        if (!part.shown) continue;
        if (!text.empty()) text += ' ';
        text += Engine::Localization::Format(part.key, {std::to_string(part.value)});
    }
    return text;
}

std::string TimeFormat::GetTimeText(std::chrono::seconds span, bool useOneParameter) {
    long long total = span.count();
    bool both = !useOneParameter;
    // The second part is shown even when it is zero, so exactly one day gives days and "0" hours.
    if (total / 86400 > 0) return GetTimeFormat(span, true, both, false, false);
    if (total / 3600 % 24 > 0) return GetTimeFormat(span, false, true, both, false);
    if (total / 60 % 60 > 0) return GetTimeFormat(span, false, false, true, both);
    return GetTimeFormat(span, false, false, false, true);
}

}  // namespace Tarvolin::Utilities
