/*
 * Launches reward icons from a routine and lets each fly on its own tween sequence, which reports
 * the landing through a callback and then destroys the icon. ShowCurrencyArrival ties this to the
 * balance: it holds the indicator's count, starts the burst and releases the count when icon 0
 * lands. The release depends on that callback, so Burst runs it even when there is no controller
 * to fly over.
 */
#include "game/ui/common/CurrencyAnimator.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Routines.h"
#include "engine/routines/Wait.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"
#include "game/progress/Reward.h"
#include "game/ui/UIController.h"
#include "game/ui/common/CurrencyIndicator.h"
#include "game/core/ComfortSettings.h"

namespace Tarvolin::UI {

namespace {

constexpr float currencyIconGrowSeconds = 0.25f;

/// World units per canvas unit where the icons fly.
float CurrencyBurstScale(const UIController& ui) {
    // Without a main canvas the scale is 1, so canvas units then count as world units.
    const Engine::Canvas* canvas = ui.MainCanvas();
    return canvas ? canvas->ScaleFactor() : 1.f;
}

}  // namespace

// An amount of 3 gives 3 icons, 25 gives 10, 0 gives 7 and a negative amount gives 1.
int CurrencyAnimator::RewardImagesCount(int amount) {
    return amount == 0 ? ImagesCount : std::clamp(amount, 1, MaxRewardImages);
}

Engine::RoutineHandle CurrencyAnimator::StartCurrencyAnimation(Engine::Vector3 startPosition,
                                                               Engine::Vector3 endPosition,
                                                               std::shared_ptr<const Engine::Sprite> iconImage,
                                                               Engine::Vector2 size, int count, bool showAnim,
                                                               bool instant, Callback firstIconFinished,
                                                               Callback iconFinished) {
    return Engine::StartRoutine(*this, Burst(startPosition, endPosition, std::move(iconImage), size, count, showAnim,
                                             instant, std::move(firstIconFinished), std::move(iconFinished)));
}

Engine::Routine CurrencyAnimator::Burst(Engine::Vector3 startPosition, Engine::Vector3 endPosition,
                                        std::shared_ptr<const Engine::Sprite> iconImage, Engine::Vector2 size,
                                        int count, bool showAnim, bool instant, Callback firstIconFinished,
                                        Callback iconFinished) {
    // Catches negative counts as well as 0, so the loop runs at least once and the first-icon
    // callback has an icon to go with.
    if (count <= 0) count = ImagesCount;
    for (int i = 0; i < count; ++i) {
        // Looked up again for each icon, because the routine sleeps between launches and the
        // controller can be gone when it wakes.
        UIController* ui = Global::UIController();
        if (!ui) {
            // Nothing to fly over: what waits for the icons must not wait for ever.
            if (i == 0 && firstIconFinished) firstIconFinished();
            // Keeps the total at `count` calls: if the controller is missing at i = 3 of 7, the
            // three launched icons report for themselves and this loop reports the other four. The
            // first-icon callback is not repeated then, since icon 0 already carries it.
            for (int left = i; left < count; ++left)
                if (iconFinished) iconFinished();
            co_return;
        }
        // The first-icon callback travels with icon 0; the others get an empty one.
        Callback first = i == 0 ? firstIconFinished : nullptr;
        LaunchIcon(ui->GetTransform(), startPosition, endPosition, iconImage, size, showAnim,
                   [first, iconFinished] {
                       if (first) first();
                       if (iconFinished) iconFinished();
                   });
        // No wait follows the last icon: 7 icons take 6 waits, 6 * 0.065 = 0.39 s. The routine
        // ends after the last launch, while icons are still in the air.
        if (!instant && i + 1 < count) co_await Engine::WaitRealSeconds(SpawnInterval);
    }
}

void CurrencyAnimator::LaunchIcon(Engine::Transform& parent, Engine::Vector3 startPosition,
                                  Engine::Vector3 endPosition, const std::shared_ptr<const Engine::Sprite>& iconImage,
                                  Engine::Vector2 size, bool showAnim, Callback onLanded) {
    const UIController* ui = Global::UIController();
    float scale = ui ? CurrencyBurstScale(*ui) : 1.f;
    Engine::Image& icon = Engine::Image::Create(parent, size, iconImage, Engine::Color::White(), "CurrencyImage");
    icon.SetPreserveAspect(true);
    // The icon flies above the windows and must not take the clicks meant for what lies beneath
    // it.
    icon.SetHitTestable(false);
    Engine::UiRect::Of(icon.GetEntity())->SetWorldPosition(startPosition);
    Engine::Transform& transform = icon.GetTransform();
    if (showAnim) {
        transform.SetLocalScale({0, 0, 1});
        // Runs beside the flight sequence, not as a step of it. At a motion scale of 1 it ends
        // before even the shortest scatter, 0.45 * 0.75 = 0.3375 s.
        Engine::Tween::Scale(transform, 1.f, currencyIconGrowSeconds).SetUnscaled(true);
    }
    // Stretches or shortens both moves of the flight, but not the growth above.
    float flyTime = ComfortSettings::MotionTimeScale();
    // SpawnRadius is in canvas units and the positions are world, hence the scale: at 2 the icons
    // scatter up to 300 world units from the start.
    Engine::Vector2 scatter = Engine::Random::InsideUnitCircle() * (SpawnRadius * scale);
    Engine::Vector3 scattered{startPosition.x + scatter.x, startPosition.y + scatter.y, startPosition.z};
    Engine::Entity* entity = &icon.GetEntity();
    Engine::Sequence::Create(transform)
        .Append(Engine::Tween::Move(transform, scattered,
                                    SpawnAnimationDuration * flyTime * Engine::Random::Range(0.75f, 1.25f))
                    .SetEase(Engine::EEase::OutQuad))
        .Append(Engine::Tween::Move(transform, endPosition, MoveAnimationDuration * flyTime).SetEase(Engine::EEase::InQuad))
        .AppendCallback([entity, onLanded = std::move(onLanded)] {
            // Called without a null check, so a caller must pass a callback; the lambda from Burst
            // is never empty and does its own checks.
            onLanded();
            Engine::Destroy(entity);
        })
        .SetUnscaled(true);
}

void CurrencyAnimator::ShowCurrencyArrival(const Rewards::Reward& reward, const Engine::UiRect& from) {
    if (reward.Type() != Rewards::ERewardType::Currency) return;
    CurrencyIndicator* indicator = CurrencyIndicator::FindFirst(reward.Currency());
    CurrencyAnimator* animator = Instance();
    // Every early return comes before HoldCount, so none of them can leave a hold that nothing
    // releases.
    if (!indicator || !indicator->CurrencyImage() || !animator) return;
    const Engine::UiRect* target = Engine::UiRect::Of(indicator->CurrencyImage()->GetEntity());
    if (!target) return;
    // Must come before the burst starts: without a controller the callback can run at once, and a
    // release with no hold does nothing, so a hold taken afterwards would stay.
    indicator->HoldCount();
    // The indicator can be destroyed while the icons fly, so the callback keeps a reference it can
    // test instead of the raw pointer.
    Engine::Ref<CurrencyIndicator> held = indicator;
    animator->StartCurrencyAnimation(from.WorldPosition(), target->WorldPosition(),
                                     Global::GeneralParameters().GetCurrencyIcon(reward.Currency()).Get(),
                                     target->Size(), RewardImagesCount(reward.Amount()), false, false, [held] {
                                         if (held) held->ReleaseCount();
                                     });
}

}  // namespace Tarvolin::UI
