#include "engine/Boot.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scenes.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Localization.h"
#include "engine/routines/Routines.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

namespace Engine {

bool Boot(const BootOptions& options) {
    Time::Reset();
    Scenes::Reset();
    Routines::Install();
    if (options.dataDir) DataFolder::SetOverride(*options.dataDir);
    Localization::Initialize(options.assetsRoot / "Localization", options.language);
    if (options.seed) {
        Random::Seed(*options.seed);
        Log::Info("Random", fmt::format("seed {}", *options.seed));
    } else {
        Random::SeedFromEntropy();
    }
    return true;
}

void Shutdown() {
    Localization::Reset();
    DataFolder::ClearOverride();
    Routines::Reset();  // before the scenes go: released locals may still touch their hosts
    Scenes::Reset();
    FrameLoop::Reset();
    Time::Reset();
}

}  // namespace Engine
