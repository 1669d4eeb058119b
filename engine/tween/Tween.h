#pragma once
// Value animation. A tween moves one value of one object from the value it reads when it starts (after its
// delay) to an end value over a duration, with an ease. It runs in the frame loop after routines, on game time
// unless SetUnscaled(true). It holds its target weakly and dies with it: once the target is destroyed the tween
// is gone, with no callback. A tween starting on the same target and property as a running one kills that one
// (the later start wins). The factories start the tween at once; keeping the handle is optional.
//
// Targets of other modules (a UiRect's offset or size, the opacity of a UiGroup, sprite, image or
// text, a colour, an image's fill amount, a material float, a scroll view's normalised position) use the
// generic getter/setter form below; those modules add one-line helpers over it, passing their property key.
#include <functional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {

class Object;
class Transform;

class Tween {
public:
    /// Animates a value through `get` (read once, when the tween starts) and `set` (called every frame with
    /// the eased value, which may overshoot with Back and Elastic). The functions are only called while
    /// `target` exists, so they may hold references into it. `property` names what is animated for the
    /// later-start-wins rule ("Position", "Opacity", ...); empty: this tween never displaces another.
    static TweenHandle To(Object& target, std::function<float()> get, std::function<void(float)> set,
                          float endValue, float duration, std::string_view property = {});
    static TweenHandle To(Object& target, std::function<Vector2()> get, std::function<void(Vector2)> set,
                          Vector2 endValue, float duration, std::string_view property = {});
    static TweenHandle To(Object& target, std::function<Vector3()> get, std::function<void(Vector3)> set,
                          Vector3 endValue, float duration, std::string_view property = {});
    /// Channel by channel, alpha included.
    static TweenHandle To(Object& target, std::function<Color()> get, std::function<void(Color)> set,
                          Color endValue, float duration, std::string_view property = {});

    // Transform helpers (durations in seconds). Position, scale and rotation are one property each: a tween of
    // world position and one of local position displace each other, and so do the three scale helpers.

    /// Local scale to (s, s, s): a mirrored entity's negative x becomes positive; use the vector form to keep it.
    static TweenHandle Scale(Transform& transform, float endScale, float duration);
    static TweenHandle Scale(Transform& transform, Vector3 endLocalScale, float duration);
    /// Local y scale only; x and z stay.
    static TweenHandle ScaleY(Transform& transform, float endY, float duration);
    /// World position.
    static TweenHandle Move(Transform& transform, Vector3 endPosition, float duration);
    static TweenHandle MoveLocal(Transform& transform, Vector3 endLocalPosition, float duration);
    /// One jump to a world position: the eased straight path plus an arc `height` units up (world +y) at the
    /// middle, so it starts and lands exactly.
    static TweenHandle Jump(Transform& transform, Vector3 endPosition, float height, float duration);
    /// World z rotation in degrees, not wrapped: 0 → 720 turns twice.
    static TweenHandle Rotate(Transform& transform, float endDegrees, float duration);

    /// Counts from `from` to `to`: `onValue` gets the first rounded value shown and then every change of it,
    /// ending with `to`. Only while `target` exists.
    static TweenHandle Counter(Object& target, int from, int to, float duration, std::function<void(int)> onValue);
};

}  // namespace Engine
