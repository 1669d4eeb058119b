#pragma once
// Wall-clock time in the player's time zone, and the two texts saved data uses for it. Tests freeze it; a developer
// run may shift it to see what real-time timers do later.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    /// The system time plus the offset, or the frozen time after Set (the offset does not apply to it).
    [[nodiscard]] static TimePoint Now();
    /// Freezes Now at `time` until UseSystem.
    static void Set(TimePoint time);
    /// Moves the frozen time on; only valid after Set.
    static void Advance(std::chrono::seconds delta);
    /// From now on the system time reads `offset` later (earlier when negative), until UseSystem. Replaces any
    /// earlier offset. Callers keep it within decades: the shifted time must stay inside what TimePoint holds.
    static void SetOffset(std::chrono::seconds offset);
    /// Back to the plain system time: unfreezes and drops the offset.
    static void UseSystem();

    /// `time` in local time, whole seconds. The pattern's tokens yyyy, MM, dd, HH, mm, ss become zero-padded
    /// numbers; every other character is copied ("dd-MM-yyyy HH:mm:ss", "yyyyMMdd-HHmmss").
    [[nodiscard]] static std::string Format(TimePoint time, std::string_view pattern);
    /// Reads text written with the same pattern as local time: each token needs exactly its number of digits,
    /// every other character must match, and the date and time must exist (no 31-04, no 24:00).
    /// nullopt for anything else or for a time this clock cannot hold. A time skipped by a daylight-saving
    /// change reads as the time the system calendar moves it to.
    [[nodiscard]] static std::optional<TimePoint> Parse(std::string_view text, std::string_view pattern);
};

}  // namespace Engine
