#pragma once
#include <functional>

namespace Engine {

/// The places in a frame where modules above the core plug in their work.
enum class EFrameStage {
    Input,            ///< before physics: poll devices
    AfterPhysicsStep, ///< after each step's OnPhysicsStep: the physics world steps and delivers contacts
    Routines,         ///< after OnFrame
    Tweens,           ///< after routines
    Layout,           ///< after OnAfterFrame: user-interface layout
    Render,           ///< draw the frame
    EndOfFrame,       ///< after drawing, before deferred destroys
};

/// One frame: scene operations → input → physics steps (each: OnPhysicsStep, the world step, contacts)
/// → pending first frames → OnFrame → routines → tweens → OnAfterFrame → layout → render → end of frame
/// → deferred destroys.
class FrameLoop {
public:
    using Hook = std::function<void()>;
    /// Adds work at a stage, run in the order added; returns an id for RemoveHook.
    static int AddHook(EFrameStage stage, Hook hook);
    static void RemoveHook(int id);
    /// Runs one frame of `realSeconds`.
    static void Tick(float realSeconds);
    /// Removes every hook (test teardown).
    static void Reset();
};

/// Runs one frame (see FrameLoop).
inline void Tick(float realSeconds) { FrameLoop::Tick(realSeconds); }

}  // namespace Engine
