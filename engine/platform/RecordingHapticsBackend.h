#pragma once
// A haptics backend for tests: remembers what it was asked to play.
#include <vector>

#include "engine/platform/HapticsBackend.h"

namespace Engine {

class RecordingHapticsBackend : public HapticsBackend {
public:
    void Play(EHapticPreset preset) override { played.push_back(preset); }
    /// Every preset played so far, oldest first.
    [[nodiscard]] const std::vector<EHapticPreset>& Played() const { return played; }

private:
    std::vector<EHapticPreset> played;
};

}  // namespace Engine
