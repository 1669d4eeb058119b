#pragma once
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {

class Image;
class ScrollView;
class UiGraphic;
class UiGroup;
class UiRect;

/// Tweens of interface values (see Tween for the rules: one running tween per target and property, the later start
/// wins; game time unless the handle says SetUnscaled(true), which menus shown while paused want).
class UiTweens {
public:
    /// A group's opacity.
    static TweenHandle Fade(UiGroup& group, float endOpacity, float duration);
    /// A graphic's colour alpha; shares its property with Color, so the two displace each other.
    static TweenHandle Fade(UiGraphic& graphic, float endOpacity, float duration);
    static TweenHandle Color(UiGraphic& graphic, Engine::Color endColor, float duration);
    static TweenHandle Move(UiRect& rect, Vector2 endOffset, float duration);
    /// The rect's width and height (through its extra size).
    static TweenHandle Size(UiRect& rect, Vector2 endSize, float duration);
    static TweenHandle Fill(Image& image, float endFillAmount, float duration);
    /// A scroll view's normalised position.
    static TweenHandle Scroll(ScrollView& scroll, Vector2 endNormalizedPosition, float duration);
};

}  // namespace Engine
