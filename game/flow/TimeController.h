#pragma once

namespace Tarvolin::System {

/// The one place the game changes its time scale, so every change can be found: scene loads (0 while loading), the
/// sped-up fight, the battle speed toggle and the debug menu.
class TimeController {
public:
    /// 1 is normal speed, 0 pauses game time (physics steps, game-time waits and tweens, per-frame time steps);
    /// real-time waits and window fades go on. A negative value pauses.
    static void ChangeTimeScale(float value);
};

}  // namespace Tarvolin::System
