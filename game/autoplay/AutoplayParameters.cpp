/*
 * Maps the autoplay settings to named fields and, after reading, repairs values that would not
 * work together. Each repair is reported as a warning, and loading continues with the corrected
 * value.
 */
#include "game/autoplay/AutoplayParameters.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/Fields.h"

namespace {
constexpr int MinDragFrames = 2;
constexpr int MaxDragFrames = 120;
}  // namespace

namespace Tarvolin::Autoplay {

void AutoplayParameters::Reflect(Engine::Fields& fields) {
    fields.Field("minThinkSeconds", minThinkSeconds, {0, 60});
    fields.Field("maxThinkSeconds", maxThinkSeconds, {0, 60});
    fields.Field("lobbySeconds", lobbySeconds, {0, 60});
    fields.Field("dragFrames", dragFrames);
    fields.Field("spawnPerUnit", spawnPerUnit);
    fields.Field("doublerPerHeldUnit", doublerPerHeldUnit);
    fields.Field("upgradePerHeldUnit", upgradePerHeldUnit);
    fields.Field("constructionUpgrade", constructionUpgrade);
    fields.Field("button", button);
    // Writing stops here, so the checks below change values only when they have just been read.
    if (!fields.IsReading()) return;
    // A drag of one frame would never pass the pointer's drag threshold before the release.
    if (dragFrames < MinDragFrames || dragFrames > MaxDragFrames) {
        // A value of 1 becomes 2 and 500 becomes 120. The warning is built before the assignment
        // so that it can show both numbers.
        int clamped = std::clamp(dragFrames, MinDragFrames, MaxDragFrames);
        fields.Warning(fmt::format("dragFrames = {} is outside {} to {}; using {}", dragFrames, MinDragFrames,
                                   MaxDragFrames, clamped));
        dragFrames = clamped;
    }
    // Keeps the range ordered: a minimum of 5 with a maximum of 2 ends as 5 and 5.
    if (maxThinkSeconds < minThinkSeconds) {
        fields.Warning("maxThinkSeconds is below minThinkSeconds; using minThinkSeconds for both");
        maxThinkSeconds = minThinkSeconds;
    }
}

}  // namespace Tarvolin::Autoplay
