/*
 * Measures the frame rate over a ring of recent samples and writes the average to a text. One
 * static flag decides visibility, and `current` lets the static switch reach the live widget.
 * OnCreated sizes the ring before the first OnFrame writes into it. Sampling goes on while the
 * widget is hidden, so the average is up to date when it is switched on.
 */
#include "game/debug/FPSWidget.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "game/core/StaticRegistries.h"

namespace Tarvolin::DebugUtilities {
namespace {
void SwitchFPSWidgetOff() { FPSWidget::SetIsActive(false); }
// The comma expression registers the reset during static initialisation, before a widget exists.
const bool fpsWidgetFlagRegistered = (StaticRegistries::Add(&SwitchFPSWidgetOff), true);

/// A frame rate far above anything shown, so that a frame time of 0 still gives a number.
constexpr double fpsWidgetHighestRate = 1e6;
}  // namespace

void FPSWidget::Reflect(Engine::Fields& fields) {
    fields.Field("canvasGroup", canvasGroup);
    fields.Field("text", text);
}

void FPSWidget::SetIsActive(bool value) {
    isActive = value;
    if (current) current->Apply();
}

void FPSWidget::Apply() {
    if (canvasGroup) canvasGroup->SetOpacity(isActive ? 1.f : 0.f);
}

void FPSWidget::OnCreated() {
    current = this;
    Apply();
    for (int i = 0; i < CacheNumbersAmount; ++i) cachedNumberStrings.push_back(std::to_string(i));
    frameRateSamples.assign(AverageFromAmount, 0);
}

void FPSWidget::OnDestroyed() {
    // A newer widget may have taken over `current` already, and it must stay registered.
    if (current == this) current = nullptr;
}

void FPSWidget::OnFrame() { UpdateState(); }

void FPSWidget::UpdateState() {
    float frameTime = Engine::Time::SmoothDeltaTime();
    double rate = frameTime > 0 ? std::min(1.0 / frameTime, fpsWidgetHighestRate) : fpsWidgetHighestRate;
    // nearbyint rounds half to even in the default rounding mode.
    frameRateSamples[averageCounter] = static_cast<int>(std::nearbyint(rate));
    double sum = std::accumulate(frameRateSamples.begin(), frameRateSamples.end(), 0.0);
    // The divisor is the full ring even while it fills: 15 samples of 60 among 30 slots sum to 900
    // and show 30.
    int average = static_cast<int>(std::nearbyint(sum / AverageFromAmount));
    averageCounter = (averageCounter + 1) % AverageFromAmount;
    currentAveraged = average;
    if (text) text->SetText(TextOf(average));
}

std::string FPSWidget::TextOf(int averaged) const {
    if (averaged < 0) return "< 0";
    if (averaged < static_cast<int>(cachedNumberStrings.size())) return cachedNumberStrings[averaged];
    return fmt::format("> {}", CacheNumbersAmount);
}

}  // namespace Tarvolin::DebugUtilities
