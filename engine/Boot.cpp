#include "engine/Boot.h"

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/null/NullAudioBackend.h"
#include "engine/audio/sdl/SdlAudioBackend.h"
#include "engine/assets/SceneFile.h"
#include "engine/assets/Templates.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scenes.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Localization.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/routines/Routines.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace Engine {

bool Boot(const BootOptions& options) {
    Time::Reset();
    Scenes::Reset();
    Assets::SetRoot(options.assetsRoot);
    Scenes::SetReader(&SceneFile::Read);
    Routines::Install();
    Physics::Install();
    // Templates name physics layers ("Player", "Enemy"); the physics module owns the names.
    Templates::SetLayerLookup([](std::string_view name) -> std::optional<int> {
        int index = Layers::NameToIndex(name);
        return index < 0 ? std::nullopt : std::optional<int>(index);
    });
    FrameLoop::AddHook(EFrameStage::Tweens, &Tweens::Advance);
    if (options.dataDir) DataFolder::SetOverride(*options.dataDir);
    Localization::Initialize(options.assetsRoot / "Localization", options.language);
    if (options.seed) {
        Random::Seed(*options.seed);
        Log::Info("Random", fmt::format("seed {}", *options.seed));
    } else {
        Random::SeedFromEntropy();
    }
    Audio::Install(options.headless ? &NullAudioBackend::Open : &SdlAudioBackend::Open);
    return true;
}

void Shutdown() {
    Localization::Reset();
    DataFolder::ClearOverride();
    Routines::Reset();  // before the scenes go: released locals may still touch their hosts
    Tweens::Reset();
    Scenes::Reset();
    Physics::Reset();
    Audio::Reset();
    Assets::Reset();
    Templates::Reset();
    FrameLoop::Reset();
    Time::Reset();
}

}  // namespace Engine
