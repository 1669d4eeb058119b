#pragma once
// What plays a haptic preset on some device; Haptics owns one and decides whether it is asked at all.

namespace Engine {

/// Named feedback patterns; the game asks for a meaning, each backend decides how it feels.
enum class EHapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

class HapticsBackend {
public:
    virtual ~HapticsBackend() = default;
    /// Starts the preset and returns at once; a device that cannot play it does nothing.
    virtual void Play(EHapticPreset preset) = 0;
};

}  // namespace Engine
