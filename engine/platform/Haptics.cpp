#include "engine/platform/Haptics.h"

#include <cassert>

#include "engine/platform/SdlHapticsBackend.h"

namespace Engine {
namespace {
bool enabled = true;

// Made on the first Play, so a run that never plays feedback never starts SDL's controller support.
std::unique_ptr<HapticsBackend>& Backend() {
    static std::unique_ptr<HapticsBackend> backend;
    return backend;
}
}  // namespace

void Haptics::SetEnabled(bool value) { enabled = value; }

bool Haptics::IsEnabled() { return enabled; }

void Haptics::Play(EHapticPreset preset) {
    if (!enabled) return;
    if (!Backend()) Backend() = std::make_unique<SdlHapticsBackend>();
    Backend()->Play(preset);
}

void Haptics::Use(std::unique_ptr<HapticsBackend> backend) {
    assert(backend && "Haptics::Use: the backend must not be null; call Haptics::Reset for the SDL one");
    Backend() = std::move(backend);
}

void Haptics::Reset() {
    enabled = true;
    Backend().reset();
}

}  // namespace Engine
