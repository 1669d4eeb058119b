/*
 * Builds tweens from a getter, a setter and an end value. Every factory ends in a To overload,
 * which has Start create a ValueTween and register it, so the registry keeps the node alive while
 * the returned handle only refers to it. When the tween begins, TweenNode calls Capture to read
 * the start value, then Seek writes the eased mix on each advance. The Transform helpers capture
 * their transform by reference and rely on the target checks made before the getter and setter
 * run.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Transform.h"
#include "engine/tween/TweenNode.h"

namespace Engine {
namespace {
// Weighted form: exactly `from` at 0 and exactly `to` at 1, unclamped in between for overshooting eases.
float Mix(float from, float to, float t) { return from * (1 - t) + to * t; }
Vector2 Mix(Vector2 from, Vector2 to, float t) { return {Mix(from.x, to.x, t), Mix(from.y, to.y, t)}; }
Vector3 Mix(Vector3 from, Vector3 to, float t) {
    return {Mix(from.x, to.x, t), Mix(from.y, to.y, t), Mix(from.z, to.z, t)};
}
Color Mix(Color from, Color to, float t) {
    return {Mix(from.r, to.r, t), Mix(from.g, to.g, t), Mix(from.b, to.b, t), Mix(from.a, to.a, t)};
}

// The value depends only on the playhead, not on the previous value, so playing backward or
// skipping time needs no extra handling.
template <typename T>
class ValueTween final : public TweenNode {
public:
    ValueTween(std::function<T()> get, std::function<void(T)> set, T end)
        : get(std::move(get)), set(std::move(set)), end(end) {}

protected:
    // Begin calls this once per node. Rewind does not clear that, so later loops of a chain start
    // from the same value again.
    void Capture() override { from = get(); }
    // A zero duration goes straight to the end value, which also avoids dividing by zero.
    void Seek(double, double to) override { Apply(duration > 0 ? Ease(ease, float(to / duration)) : 1.f); }
    void ResetToStart() override { Apply(0); }

private:
    void Apply(float progress) {
        // Checked on every write, because one advance can cross several loops and an earlier
        // setter call may have destroyed the target.
        if (target) set(Mix(from, end, progress));
    }

    std::function<T()> get;
    std::function<void(T)> set;
    T from{};
    T end;
};

// Registering here does not run the tween yet, so the caller can still set ease, delay or loops
// through the handle before the next advance.
template <typename T>
std::shared_ptr<TweenNode> Start(Object& target, std::function<T()> get, std::function<void(T)> set, T end, float duration,
                  std::string_view property) {
    auto node = std::make_shared<ValueTween<T>>(std::move(get), std::move(set), end);
    node->target = &target;
    node->property = property;
    node->duration = std::max(0.f, duration);
    TweenNode::Register(node);
    return node;
}
}  // namespace

TweenHandle Tween::To(Object& target, std::function<float()> get, std::function<void(float)> set, float endValue,
                      float duration, std::string_view property) {
    return TweenHandle(Start(target, std::move(get), std::move(set), endValue, duration, property));
}

TweenHandle Tween::To(Object& target, std::function<Vector2()> get, std::function<void(Vector2)> set,
                      Vector2 endValue, float duration, std::string_view property) {
    return TweenHandle(Start(target, std::move(get), std::move(set), endValue, duration, property));
}

TweenHandle Tween::To(Object& target, std::function<Vector3()> get, std::function<void(Vector3)> set,
                      Vector3 endValue, float duration, std::string_view property) {
    return TweenHandle(Start(target, std::move(get), std::move(set), endValue, duration, property));
}

TweenHandle Tween::To(Object& target, std::function<Color()> get, std::function<void(Color)> set, Color endValue,
                      float duration, std::string_view property) {
    return TweenHandle(Start(target, std::move(get), std::move(set), endValue, duration, property));
}

TweenHandle Tween::Scale(Transform& transform, float endScale, float duration) {
    return Scale(transform, Vector3{endScale, endScale, endScale}, duration);
}

TweenHandle Tween::Scale(Transform& transform, Vector3 endLocalScale, float duration) {
    return To(
        transform, [&transform] { return transform.LocalScale(); },
        [&transform](Vector3 v) { transform.SetLocalScale(v); }, endLocalScale, duration, "Scale");
}

TweenHandle Tween::ScaleY(Transform& transform, float endY, float duration) {
    return To(
        transform, [&transform] { return transform.LocalScale().y; },
        [&transform](float y) {
            // Reads the whole scale again on each write, so changes made to x and z by other code
            // while this runs are kept.
            Vector3 scale = transform.LocalScale();
            scale.y = y;
            transform.SetLocalScale(scale);
        },
        endY, duration, "Scale");
}

TweenHandle Tween::Move(Transform& transform, Vector3 endPosition, float duration) {
    return To(
        transform, [&transform] { return transform.Position(); },
        [&transform](Vector3 v) { transform.SetPosition(v); }, endPosition, duration, "Position");
}

TweenHandle Tween::MoveLocal(Transform& transform, Vector3 endLocalPosition, float duration) {
    return To(
        transform, [&transform] { return transform.LocalPosition(); },
        [&transform](Vector3 v) { transform.SetLocalPosition(v); }, endLocalPosition, duration, "Position");
}

// The getter and setter share one heap-allocated start position, since the getter has to hand it
// to the setter. The tweened value itself is just the progress.
TweenHandle Tween::Jump(Transform& transform, Vector3 endPosition, float height, float duration) {
    // Tweens the progress 0 → 1; the start position is read when the tween starts, through the getter.
    auto from = std::make_shared<Vector3>();
    return To(
        transform,
        [&transform, from] {
            *from = transform.Position();
            return 0.f;
        },
        [&transform, from, endPosition, height](float p) {
            Vector3 at = Mix(*from, endPosition, p);
            // With height 2, p = 0.25 adds 1.5. An overshooting ease makes the term negative: p =
            // 1.1 adds -0.44 times the height.
            at.y += height * 4 * p * (1 - p);  // a parabola through 0 at both ends and `height` at p = 0.5
            transform.SetPosition(at);
        },
        1.f, duration, "Position");
}

TweenHandle Tween::Rotate(Transform& transform, float endDegrees, float duration) {
    return To(
        transform, [&transform] { return transform.Rotation(); },
        [&transform](float degrees) { transform.SetRotation(degrees); }, endDegrees, duration, "Rotation");
}

// Passes no property, so several counters on one target can run side by side.
TweenHandle Tween::Counter(Object& target, int from, int to, float duration, std::function<void(int)> onValue) {
    auto shown = std::make_shared<std::optional<int>>();
    return To(
        target, [from] { return float(from); },
        [shown, onValue = std::move(onValue)](float v) {
            // Rounds to nearest, halves away from zero: counting 0 to 3, half progress gives 1.5
            // and shows 2.
            int value = int(std::lround(v));
            // An empty optional equals no int, so the first value is always reported. That value
            // already includes the first advance and need not be `from`.
            if (*shown == value) return;
            *shown = value;
            if (onValue) onValue(value);
        },
        float(to), duration);
}

}  // namespace Engine
