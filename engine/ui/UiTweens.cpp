/*
 * Builds tweens for interface values by handing Tween::To a target, a getter, a setter, an end
 * value, a duration and a property name. The lambdas hold the target by reference, so they may run
 * only while it exists. The property name decides which tweens on one target displace each other.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

namespace Engine {

TweenHandle UiTweens::Fade(UiGroup& group, float endOpacity, float duration) {
    return Tween::To(group, [&group] { return group.Opacity(); }, [&group](float v) { group.SetOpacity(v); },
                     endOpacity, duration, "Opacity");
}

TweenHandle UiTweens::Fade(UiGraphic& graphic, float endOpacity, float duration) {
    return Tween::To(graphic, [&graphic] { return graphic.Opacity(); }, [&graphic](float v) { graphic.SetOpacity(v); },
                     endOpacity, duration, "Color");
}

TweenHandle UiTweens::Color(UiGraphic& graphic, Engine::Color endColor, float duration) {
    return Tween::To(graphic, [&graphic] { return graphic.GetColor(); }, [&graphic](Engine::Color c) { graphic.SetColor(c); },
                     endColor, duration, "Color");
}

// The getter includes moves made directly on the transform, so such a shift counts as part of the
// current offset. "Offset" and "Size" are separate properties, so both tweens can run on one rect.
TweenHandle UiTweens::Move(UiRect& rect, Vector2 endOffset, float duration) {
    return Tween::To(rect, [&rect] { return rect.Offset(); }, [&rect](Vector2 p) { rect.SetOffset(p); },
                     endOffset, duration, "Offset");
}

// Each step goes through SetSize, which works out the extra size from the parent as it is then. A
// rect stretched over a 1080 × 1920 parent and tweened to 900 × 1600 ends with an extra size of
// (-180, -320).
TweenHandle UiTweens::Size(UiRect& rect, Vector2 endSize, float duration) {
    return Tween::To(rect, [&rect] { return rect.Size(); }, [&rect](Vector2 s) { rect.SetSize(s); }, endSize, duration,
                     "Size");
}

TweenHandle UiTweens::Fill(Image& image, float endFillAmount, float duration) {
    return Tween::To(image, [&image] { return image.FillAmount(); }, [&image](float v) { image.SetFillAmount(v); },
                     endFillAmount, duration, "FillAmount");
}

// Both axes move under one property, so a later scroll tween replaces the whole movement, not just
// one direction.
TweenHandle UiTweens::Scroll(ScrollView& scroll, Vector2 endNormalizedPosition, float duration) {
    return Tween::To(scroll, [&scroll] { return scroll.NormalizedPosition(); },
                     [&scroll](Vector2 p) { scroll.SetNormalizedPosition(p); }, endNormalizedPosition, duration,
                     "ScrollPosition");
}

}  // namespace Engine
