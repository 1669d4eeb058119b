/*
 * Shows one milestone as a boss or chest icon with a fill, and opens the chest when its milestone
 * falls. OnFirstFrame subscribes to the MilestoneDestroyed event; each event runs
 * CheckForChestOpen, which compares the player's progress with this mark's index and starts
 * OpenChest at most once per subscription. The opening runs as a routine on the chest icon.
 */
#include "game/ui/battle/MilestoneMark.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/render/Sprite.h"
#include "engine/routines/Routines.h"
#include "engine/routines/Wait.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/core/EventBus.h"
#include "game/progress/PlayerProgress.h"

namespace Tarvolin::UI {

void MilestoneMark::Reflect(Engine::Fields& fields) {
    fields.Field("bossIcon", bossIcon);
    fields.Field("chestIcon", chestIcon);
    fields.Field("fill", fill);
    fields.Field("openChestSprite", openChestSprite);
    fields.Field("shakeDuration", shakeDuration, {0.01f, 10});
    fields.Field("shakeStrength", shakeStrength, {0, 90});
    fields.Field("shakeFrequency", shakeFrequency);
}

void MilestoneMark::OnFirstFrame() {
    milestoneSubscription = EventBus::MilestoneDestroyed.Add([this] { CheckForChestOpen(); });
}

void MilestoneMark::SetBoss(bool isBoss) {
    if (bossIcon) bossIcon->GetEntity().Activate(isBoss);
    // A boss hides the chest, but passing false does not bring it back; ToggleChestVisibility does
    // that.
    if (isBoss && chestIcon) chestIcon->GetEntity().Activate(false);
}

void MilestoneMark::ToggleChestVisibility(bool enable) {
    if (chestIcon) chestIcon->GetEntity().Activate(enable);
}

void MilestoneMark::SetFill(float amount) {
    if (fill) fill->SetFillAmount(amount);
}

void MilestoneMark::CheckForChestOpen() {
    if (!Progress::PlayerProgress::HasInstance()) return;
    // The match is exact: the mark with index 2 opens when the count reads 3, and ignores events
    // at any other count.
    if (Progress::PlayerProgress::Instance().DestroyedMilestonesCount() != index + 1) return;
    milestoneSubscription.Reset();
    if (chestIcon) Engine::StartRoutine(*chestIcon, OpenChest());
}

Engine::Routine MilestoneMark::OpenChest() {
    Engine::Ref<Engine::Image> icon = chestIcon;
    Engine::Transform& transform = icon->GetTransform();
    Engine::Vector3 scale = transform.LocalScale();
    // Runs alongside the loop below: the icon is squashed to half its height in the same
    // shakeDuration in which it shakes.
    Engine::Tween::ScaleY(transform, scale.y * 0.5f, shakeDuration).SetEase(Engine::EEase::InSine);
    float elapsed = 0;
    while (elapsed < shakeDuration) {
        // The swing widens from nothing to full strength. With duration 1, strength 10 and
        // frequency 5, at 0.25 s the strength is 2.5 and the sine is at its peak of 1, so the
        // rotation is 2.5.
        float strength = shakeStrength * std::clamp(elapsed / shakeDuration, 0.f, 1.f);
        float swing = std::sin(2 * std::numbers::pi_v<float> * static_cast<float>(shakeFrequency) * elapsed);
        transform.SetLocalRotation(strength * swing);
        co_await Engine::NextFrame();
        elapsed += Engine::Time::DeltaTime();
    }
    // The routine runs on the icon, so the icon is still there.
    if (auto opened = openChestSprite.Get()) icon->SetSprite(std::move(opened));
    // The loop can end in mid-swing, so the rotation is cleared before the icon springs back to
    // the scale saved at the start.
    transform.SetLocalRotation(0);
    Engine::Tween::Scale(transform, scale, ReappearSeconds).SetEase(Engine::EEase::OutBack);
}

}  // namespace Tarvolin::UI
