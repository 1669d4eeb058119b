#include "engine/platform/SdlHapticsBackend.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Engine {
namespace {
struct Rumble {
    Uint16 lowFrequency;   // strength of the heavy motor, 0-0xFFFF
    Uint16 highFrequency;  // strength of the light motor, 0-0xFFFF
    Uint32 milliseconds;
};

Rumble RumbleFor(EHapticPreset preset) {
    switch (preset) {
        case EHapticPreset::Selection: return {0x1800, 0x3000, 20};
        case EHapticPreset::Success: return {0x4000, 0x8000, 60};
        case EHapticPreset::Warning: return {0x6000, 0x6000, 90};
        case EHapticPreset::Failure: return {0xA000, 0x7000, 140};
        case EHapticPreset::LightImpact: return {0x2000, 0x5000, 30};
        case EHapticPreset::MediumImpact: return {0x5000, 0x8000, 45};
        case EHapticPreset::HeavyImpact: return {0xB000, 0xC000, 60};
        case EHapticPreset::RigidImpact: return {0x3000, 0xFFFF, 25};
        case EHapticPreset::SoftImpact: return {0x7000, 0x2000, 50};
    }
    return {0, 0, 0};
}
}  // namespace

SdlHapticsBackend::~SdlHapticsBackend() {
    // After SDL_Quit the controller is already freed and the subsystem stopped; touching either would be wrong.
    if (subsystem != ESubsystem::Ready || !SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
    if (controller) SDL_GameControllerClose(controller);
    // SDL counts subsystem starts, so this only undoes our own.
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlHapticsBackend::Play(EHapticPreset preset) {
    if (!EnsureSubsystem()) return;
    SDL_GameController* target = Controller();
    if (!target) return;
    Rumble rumble = RumbleFor(preset);
    // Fails for controllers without motors; feedback is optional, so that is not worth a message.
    SDL_GameControllerRumble(target, rumble.lowFrequency, rumble.highFrequency, rumble.milliseconds);
}

bool SdlHapticsBackend::EnsureSubsystem() {
    if (subsystem == ESubsystem::NotTried) {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
            subsystem = ESubsystem::Ready;
        } else {
            subsystem = ESubsystem::Unavailable;
            Log::Debug("Haptics", fmt::format("no game-controller support, haptics stay silent: {}", SDL_GetError()));
        }
    }
    return subsystem == ESubsystem::Ready;
}

SDL_GameController* SdlHapticsBackend::Controller() {
    if (controller && SDL_GameControllerGetAttached(controller)) return controller;
    if (controller) {
        SDL_GameControllerClose(controller);
        controller = nullptr;
    }
    for (int device = 0; device < SDL_NumJoysticks(); ++device) {
        if (!SDL_IsGameController(device)) continue;
        controller = SDL_GameControllerOpen(device);
        if (controller) break;
    }
    return controller;
}

}  // namespace Engine
