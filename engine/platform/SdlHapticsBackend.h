#pragma once
// Plays presets as a short rumble on the first game controller, when one is connected. Touches SDL only on the
// first Play: it starts SDL's game-controller subsystem itself and stays silent for good if that fails.
#include "engine/platform/HapticsBackend.h"

struct _SDL_GameController;

namespace Engine {

class SdlHapticsBackend : public HapticsBackend {
public:
    SdlHapticsBackend() = default;
    ~SdlHapticsBackend() override;
    SdlHapticsBackend(const SdlHapticsBackend&) = delete;
    SdlHapticsBackend& operator=(const SdlHapticsBackend&) = delete;

    void Play(EHapticPreset preset) override;

private:
    enum class ESubsystem { NotTried, Ready, Unavailable };

    [[nodiscard]] bool EnsureSubsystem();
    /// The controller we opened, reopened when it was unplugged; null when none is connected.
    [[nodiscard]] _SDL_GameController* Controller();

    ESubsystem subsystem = ESubsystem::NotTried;
    _SDL_GameController* controller = nullptr;  // owned: opened by us, closed in the destructor
};

}  // namespace Engine
