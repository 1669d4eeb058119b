/*
 * Drives a countdown fill whose colour is computed in two stages. SetProgress sets the fill amount
 * and the base colour endColor, and OnFrame then paints the image with that colour or a blink
 * built on it.
 */
#include "game/ui/battle/SelectionTimer.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace GameAssets::Scripts::UI {

void SelectionTimer::Reflect(Engine::Fields& fields) {
    fields.Field("fill", fill);
    fields.Field("endTimerColor", endTimerColor);
    fields.Field("blinkThreshold", blinkThreshold, {0, 1});
    fields.Field("blinkSpeed", blinkSpeed, {0, 20});
}

void SelectionTimer::OnCreated() {
    // Both colours start as the authored one, so OnFrame paints the image unchanged until a
    // progress is set.
    if (fill) defaultColor = endColor = fill->GetColor();
}

void SelectionTimer::SetProgress(float progress) {
    if (!fill) return;
    fill->SetFillAmount(progress);
    // At progress 0.25 the colour is 0.75 of the way to endTimerColor. The clamp keeps a progress
    // outside 0 to 1 from extrapolating the colour.
    endColor = Engine::Color::Lerp(defaultColor, endTimerColor, Engine::Math::Clamp01(1 - progress));
}

float SelectionTimer::Progress() const { return fill ? fill->FillAmount() : 0; }

void SelectionTimer::OnFrame() {
    if (!fill) return;
    if (fill->FillAmount() >= blinkThreshold) {
        fill->SetColor(endColor);
        return;
    }
    // A triangle wave from 0 to 1 and back, one swing every 1 / blinkSpeed seconds.
    float phase = std::fmod(float(Engine::Time::TimeSinceStart()) * blinkSpeed, 2.f);
    // With blinkSpeed 2, 0.25 s gives phase 0.5 and half white, 0.5 s gives phase 1 and full
    // white, and 1 s is back at endColor. A blinkSpeed of 0 holds endColor.
    fill->SetColor(Engine::Color::Lerp(endColor, Engine::Color::White(), 1 - std::abs(phase - 1)));
}

}  // namespace GameAssets::Scripts::UI
