/*
 * Eases a graphic toward the pointer and tweens its scale on press and release. Both motions use
 * unscaled time, so slowing or speeding up the game does not affect them.
 */
#include "game/ui/battle/TrailerModePointer.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiRect.h"

namespace Tarvolin::UI {

void TrailerModePointer::Reflect(Engine::Fields& fields) {
    fields.Field("moveSpeed", moveSpeed, {0, 100});
    fields.Field("pressedScaleMultiplier", pressedScaleMultiplier, {0, 1});
    fields.Field("scaleDuration", scaleDuration, {0, 5});
}

void TrailerModePointer::OnFirstFrame() { defaultScale = GetTransform().LocalScale(); }

void TrailerModePointer::ScaleTo(Engine::Vector3 scale) {
    // A quick release can come while the press tween still runs; ending it first keeps two tweens
    // from writing the same scale.
    scaleTween.Kill();
    scaleTween = Engine::Tween::Scale(GetTransform(), scale, scaleDuration).SetUnscaled(true);
}

void TrailerModePointer::OnFrame() {
    // Scaled from defaultScale, not the current scale, so repeated presses do not shrink it
    // further.
    if (Engine::Input::PointerPressedThisFrame()) ScaleTo(defaultScale * pressedScaleMultiplier);
    if (Engine::Input::PointerReleasedThisFrame()) ScaleTo(defaultScale);
    Engine::UiRect* rect = Engine::UiRect::Of(GetEntity());
    if (!rect) return;
    Engine::Vector2 target = Engine::Input::PointerPosition();
    Engine::Vector3 position = rect->WorldPosition();
    // At moveSpeed 10 a 0.016 s frame covers 0.16 of the gap; a 0.2 s frame would give 2 and is
    // capped at 1, landing on the pointer.
    float fraction = std::clamp(moveSpeed * Engine::Time::UnscaledDeltaTime(), 0.f, 1.f);
    rect->SetWorldPosition({position.x + (target.x - position.x) * fraction,
                            position.y + (target.y - position.y) * fraction, position.z});
}

}  // namespace Tarvolin::UI
