#pragma once
// Haptic feedback by preset, behind one on/off switch the player controls.
#include <memory>

#include "engine/platform/HapticsBackend.h"

namespace Engine {

class Haptics {
public:
    /// On by default; while off, Play does nothing.
    static void SetEnabled(bool enabled);
    [[nodiscard]] static bool IsEnabled();
    /// Plays `preset` on the backend (the SDL one unless a test installed another) when haptics are on.
    static void Play(EHapticPreset preset);
    /// Installs `backend` (tests use RecordingHapticsBackend); kept until the next Use or Reset. Must not be null.
    static void Use(std::unique_ptr<HapticsBackend> backend);
    /// Back to on, with the SDL backend.
    static void Reset();
};

}  // namespace Engine
