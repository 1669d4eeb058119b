#pragma once

namespace Engine {

/// Game seconds since start: what deferred destroys are due by. It lives in core so that core needs nothing from
/// the time module; Time is its only writer, and everything outside core reads it as Time::TimeSinceStart.
class GameClock {
public:
    [[nodiscard]] static double Now();
    /// Time only: as it advances game time, and back to 0 on its reset.
    static void Set(double seconds);
};

}  // namespace Engine
