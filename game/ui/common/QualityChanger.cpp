/*
 * Averages recent frame rates in a ring buffer and switches rendering to low quality once the
 * average has stayed low long enough. OnCreated sizes the buffer, which OnFrame then overwrites
 * one slot per frame.
 */
#include "game/ui/common/QualityChanger.h"

#include <numeric>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "game/flow/GameController.h"

namespace Tarvolin::Utilities {

void QualityChanger::Reflect(Engine::Fields& fields) {
    fields.Field("lowFPSTriggerValue", lowFPSTriggerValue);
    fields.Field("lowFPSDuration", lowFPSDuration);
    fields.Field("frameRange", frameRange);
}

// At least one slot, because OnFrame indexes the buffer and takes a remainder by its size.
void QualityChanger::OnCreated() { frameRates.assign(size_t(frameRange > 0 ? frameRange : 1), 0); }

void QualityChanger::OnFrame() {
    if (!Flow::GameController::Instance()) return;
    float frameSeconds = Engine::Time::UnscaledDeltaTime();
    if (frameSeconds <= 0) return;  // no rate to take: 1 / 0
    frameRates[next] = int(1 / frameSeconds);
    next = (next + 1) % frameRates.size();
    // Unfilled slots count as zeros: with 60 slots, ten stored rates of 60 average 600 / 60 = 10,
    // below the default trigger.
    int average = int(std::accumulate(frameRates.begin(), frameRates.end(), 0LL) / double(frameRates.size()));
    if (average > lowFPSTriggerValue) {
        lowRate = false;
        lowRateSeconds = 0;
        return;
    }
    if (!lowRate) {
        lowRate = true;
        return;
    }
    lowRateSeconds += frameSeconds;
    if (lowRateSeconds < lowFPSDuration) return;
    Engine::Renderer::SetQuality(Engine::ERenderQuality::Low);
    Engine::Destroy(this);
}

}  // namespace Tarvolin::Utilities
