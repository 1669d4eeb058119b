/*
 * Presents a won unit card and then sends its picture to a point the caller gives. The caller
 * fills the card through SetUnit and starts the closing sequence with AnimateIcon; Show only opens
 * the screen and plays its sound. Present then runs the whole sequence as a coroutine on this
 * screen, and it is the one place in the class that closes it.
 */
#include "game/ui/lobby/UnitUnlockScreen.h"

#include "engine/assets/Fields.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Routines.h"
#include "engine/routines/Wait.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"
#include "game/core/Configs/SoundID.h"
#include "game/core/Extensions.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"

namespace Tarvolin::Meta::UI::Tabs {

void UnitUnlockScreen::Reflect(Engine::Fields& fields) {
    fields.Field("icon", icon);
    fields.Field("featureNameText", featureNameText);
    fields.Field("rootGroup", rootGroup);
    fields.Field("showSound", showSound);
}

void UnitUnlockScreen::SetUnit(std::shared_ptr<const Engine::Sprite> iconSprite, const std::string& featureName) {
    if (icon && iconSprite) icon->SetSprite(std::move(iconSprite));
    if (featureNameText) featureNameText->SetText(featureName);
}

Engine::UiRect* UnitUnlockScreen::IconTransform() const {
    return icon ? Engine::UiRect::Of(icon->GetEntity()) : nullptr;
}

void UnitUnlockScreen::Show() {
    UIScreenBase::Show();
    (void)showSound.Play();
}

void UnitUnlockScreen::AnimateIcon(Engine::Vector3 targetPosition, std::function<void()> onFinished) {
    Engine::StartRoutine(*this, Present(targetPosition, std::move(onFinished)));
}

Engine::Routine UnitUnlockScreen::Present(Engine::Vector3 targetPosition, std::function<void()> onFinished) {
    co_await Engine::WaitRealSeconds(ShowSeconds);
    // Tests whether the pointer is held, not a new press, so a finger already down when
    // ShowSeconds end passes straight through.
    co_await Engine::Until([] { return Engine::Input::PointerHeld(); });
    (void)Global::GeneralParameters().ButtonClickSound().Play();
    Extensions::Play(Global::GeneralParameters().ClickHaptic());
    if (rootGroup) Engine::UiTweens::Fade(*rootGroup, 0, FadeSeconds).SetUnscaled(true);
    // Slightly longer than the fade, 1.05 s against 1 s, so the flight starts after the fade has
    // ended.
    co_await Engine::WaitRealSeconds(FadeWait);
    if (icon) {
        Engine::Transform& flying = icon->GetTransform();
        const Engine::Canvas* canvas = Engine::UiRect::Of(icon->GetEntity())->GetCanvas();
        float canvasScale = canvas ? canvas->ScaleFactor() : 1.f;
        Engine::Tween::Scale(flying, flying.LocalScale() * 0.5f, FlightSeconds).SetUnscaled(true);
        // The arc is given in canvas units and scaled to world units: 700 at a canvas scale of 0.5
        // rises 350.
        Engine::Tween::Jump(flying, targetPosition, FlightHeight * canvasScale, FlightSeconds)
            .SetEase(Engine::EEase::Linear)
            .SetUnscaled(true);
        co_await Engine::WaitRealSeconds(FlightSeconds);
    }
    // Called while the screen still exists, and also when there was no icon to fly.
    if (onFinished) onFinished();
    HideImmediately();
}

}  // namespace Tarvolin::Meta::UI::Tabs
