#pragma once
#include <cstddef>
#include <string_view>

namespace Engine {

class Object;

/// The running tweens and chains as a whole: stopping them by target or id, and the frame loop's entry.
class Tweens {
public:
    /// Stops every tween whose target is `target` and every chain it owns (for the Transform helpers the target
    /// is the Transform). `complete`: each first jumps to its end value and calls OnComplete; otherwise the
    /// values stay where they are and no callback runs.
    static void Kill(Object& target, bool complete = false);
    /// Stops every tween and chain with this id, as Kill does. An empty id stops nothing.
    static void KillById(std::string_view id, bool complete = false);
    /// Tweens and chains still running on their own (steps of a chain count with it).
    [[nodiscard]] static size_t Count();

    /// Frame loop only (EFrameStage::Tweens): advances every tween by this frame's game or real seconds.
    static void Advance();
    /// Forgets every tween without calling anything (shutdown and test teardown).
    static void Reset();
};

}  // namespace Engine
