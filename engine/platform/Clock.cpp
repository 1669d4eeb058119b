/*
 * Tells the time from one of two sources and converts it to and from local-time text. A frozen
 * time, when present, wins over the system clock plus an offset; both settings live in
 * function-local statics without a lock, shared by the whole process. Format and Parse walk the
 * pattern from the left with the same token table and the same year and month offsets, so the two
 * agree on widths and numbering.
 */
#include "engine/platform/Clock.h"

#include <cassert>
#include <ctime>

#include <fmt/format.h>

namespace Engine {
namespace {
// Empty means that Now follows the system clock.
std::optional<Clock::TimePoint>& Frozen() {
    static std::optional<Clock::TimePoint> time;
    return time;
}

std::chrono::seconds& SystemOffset() {
    static std::chrono::seconds offset{0};
    return offset;
}

enum class EField { Year, Month, Day, Hour, Minute, Second };

struct Token {
    std::string_view text;
    EField field;
};

constexpr Token tokens[] = {{"yyyy", EField::Year}, {"MM", EField::Month},  {"dd", EField::Day},
                            {"HH", EField::Hour},   {"mm", EField::Minute}, {"ss", EField::Second}};

// Matches only at the start and is case-sensitive: "MM" is the month, "mm" the minute. A lone "M"
// matches nothing, so callers treat it as a literal character.
const Token* TokenAt(std::string_view pattern) {
    for (const Token& token : tokens) {
        if (pattern.starts_with(token.text)) return &token;
    }
    return nullptr;
}

int& FieldOf(std::tm& calendar, EField field) {
    switch (field) {
        case EField::Year: return calendar.tm_year;
        case EField::Month: return calendar.tm_mon;
        case EField::Day: return calendar.tm_mday;
        case EField::Hour: return calendar.tm_hour;
        case EField::Minute: return calendar.tm_min;
        case EField::Second: return calendar.tm_sec;
    }
    assert(false && "Clock: unknown calendar field");
    return calendar.tm_sec;
}

// std::tm counts years from 1900 and months from 0.
int Offset(EField field) {
    switch (field) {
        case EField::Year: return 1900;
        case EField::Month: return 1;
        default: return 0;
    }
}

// 1900 is no leap year but 2000 is: a century must divide by 400.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// `month` counts from 1 and must be 1 to 12, since it indexes the table unchecked.
int DaysInMonth(int year, int month) {
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// Only the values the fields can hold; the day is checked against its month once all fields are read.
bool IsInRange(EField field, int value) {
    switch (field) {
        case EField::Year: return true;
        case EField::Month: return value >= 1 && value <= 12;
        case EField::Day: return value >= 1 && value <= 31;
        // No lower bound is needed from here on: Parse accepts digits only, so a value is never
        // negative.
        case EField::Hour: return value <= 23;
        case EField::Minute: return value <= 59;
        case EField::Second: return value <= 59;
    }
    return false;
}
}  // namespace

Clock::TimePoint Clock::Now() { return Frozen() ? *Frozen() : std::chrono::system_clock::now() + SystemOffset(); }

void Clock::Set(TimePoint time) { Frozen() = time; }

void Clock::Advance(std::chrono::seconds delta) {
    assert(Frozen() && "Clock::Advance: the clock follows the system; call Clock::Set first");
    // Where asserts are compiled out, a call without Set changes nothing.
    if (Frozen()) *Frozen() += delta;
}

void Clock::SetOffset(std::chrono::seconds offset) { SystemOffset() = offset; }

void Clock::UseSystem() {
    Frozen().reset();
    SystemOffset() = std::chrono::seconds{0};
}

std::string Clock::Format(TimePoint time, std::string_view pattern) {
    // Floor rounds down before 1970 too: half a second before the epoch becomes -1, not 0.
    std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(time));
    std::tm calendar{};
    localtime_r(&seconds, &calendar);
    std::string out;
    while (!pattern.empty()) {
        if (const Token* token = TokenAt(pattern)) {
            // The token's length is also the padding width: March is stored as 2, adding 1 gives
            // 3, written as "03".
            out += fmt::format("{:0{}}", FieldOf(calendar, token->field) + Offset(token->field), token->text.size());
            pattern.remove_prefix(token->text.size());
        } else {
            out += pattern.front();
            pattern.remove_prefix(1);
        }
    }
    return out;
}

std::optional<Clock::TimePoint> Clock::Parse(std::string_view text, std::string_view pattern) {
    // Fields the pattern leaves out keep their defaults: 1 January 1900, 00:00:00.
    std::tm calendar{};
    calendar.tm_mday = 1;
    calendar.tm_isdst = -1;  // let the system decide whether daylight saving applies on that date
    while (!pattern.empty()) {
        if (const Token* token = TokenAt(pattern)) {
            size_t width = token->text.size();
            if (text.size() < width) return std::nullopt;
            int value = 0;
            for (char c : text.substr(0, width)) {
                if (c < '0' || c > '9') return std::nullopt;
                value = value * 10 + (c - '0');
            }
            if (!IsInRange(token->field, value)) return std::nullopt;
            // "2024" is stored as 124, and month "03" as 2.
            FieldOf(calendar, token->field) = value - Offset(token->field);
            text.remove_prefix(width);
            pattern.remove_prefix(width);
        } else {
            if (text.empty() || text.front() != pattern.front()) return std::nullopt;
            text.remove_prefix(1);
            pattern.remove_prefix(1);
        }
    }
    if (!text.empty()) return std::nullopt;
    // Checked after the loop because the day may come before month and year, as in "dd-MM-yyyy".
    // Without it mktime would turn 29-02-2023 into 1 March.
    if (calendar.tm_mday > DaysInMonth(calendar.tm_year + 1900, calendar.tm_mon + 1)) return std::nullopt;

    // mktime returns -1 both for an error and for one real second; an untouched weekday tells them apart.
    calendar.tm_wday = -1;
    std::time_t seconds = std::mktime(&calendar);
    if (calendar.tm_wday == -1) return std::nullopt;
    // system_clock counts finer than seconds, so it spans fewer years than time_t.
    if (seconds < std::chrono::ceil<std::chrono::seconds>(TimePoint::min().time_since_epoch()).count() ||
        seconds > std::chrono::floor<std::chrono::seconds>(TimePoint::max().time_since_epoch()).count()) {
        return std::nullopt;
    }
    return std::chrono::system_clock::from_time_t(seconds);
}

}  // namespace Engine
