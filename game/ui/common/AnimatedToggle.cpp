/*
 * Moves a switch's knob and fill to match its state, either at once or by tween. The derived class
 * supplies the first state, which is applied instantly; Click then animates from wherever the knob
 * and fill stand.
 */
#include "game/ui/common/AnimatedToggle.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"

namespace Tarvolin::UI {

void AnimatedToggle::Reflect(Engine::Fields& fields) {
    fields.Field("knobTransform", knobTransform);
    fields.Field("knobRightPosition", knobRightPosition);
    fields.Field("fill", fill);
    fields.Field("moveDuration", moveDuration);
}

void AnimatedToggle::OnCreated() {
    // Read here, before ChangeState first moves the knob, or the off position would be lost.
    if (knobTransform) knobLeftPosition = knobTransform->Offset().x;
}

void AnimatedToggle::OnFirstFrame() {
    SubscribeOnStateChange();
    ChangeState(GetInitialState(), true);
}

void AnimatedToggle::ChangeState(bool active, bool instant) {
    isOn = active;
    // Running tweens are stopped first, or an unfinished one would go on pulling towards the old
    // state.
    if (knobTransform) Engine::Tweens::Kill(*knobTransform);
    if (fill) Engine::Tweens::Kill(*fill);
    float knobX = active ? knobRightPosition : knobLeftPosition;
    float fillAmount = active ? 1.f : 0.f;
    if (instant) {
        if (knobTransform) knobTransform->SetOffset({knobX, knobTransform->Offset().y});
        if (fill) fill->SetFillAmount(fillAmount);
        return;
    }
    if (knobTransform)
        Engine::UiTweens::Move(*knobTransform, {knobX, knobTransform->Offset().y}, moveDuration).SetUnscaled(true);
    if (fill) Engine::UiTweens::Fill(*fill, fillAmount, moveDuration).SetUnscaled(true);
    OnStateChange.Raise(active);
}

}  // namespace Tarvolin::UI
