#include "engine/Boot.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

namespace Engine {

bool Boot(const BootOptions& options) {
    (void)options;
    Time::Reset();
    Scenes::Reset();
    return true;
}

void Shutdown() {
    Scenes::Reset();
    FrameLoop::Reset();
    Time::Reset();
}

}  // namespace Engine
