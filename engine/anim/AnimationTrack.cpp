/*
 * Samples keyed values at a clip time and writes them to a transform and a sprite visual. Reflect
 * sorts each key list after reading, and Apply depends on that order because KeyAfter searches by
 * halves. Number, vector and colour keys blend between neighbours, while sprite keys switch.
 */
#include "engine/anim/AnimationTrack.h"

#include <algorithm>

#include "engine/assets/AssetRef.h"
#include "engine/assets/Fields.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteVisual.h"

namespace Engine {
namespace {

// Stable, so keys with equal times keep their authored order. KeyAfter lands past all of them, so
// the last one authored counts from that time on, which allows an instant jump.
template <typename Key>
void SortByTime(std::vector<Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

/// The first key after `time`, in keys sorted by time.
template <typename Key>
auto KeyAfter(const std::vector<Key>& keys, float time) {
    // upper_bound hands its comparison the searched time first and the key second.
    return std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
}

float Blend(float a, float b, float t) { return Math::LerpUnclamped(a, b, t); }
Vector2 Blend(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
Color Blend(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

// Needs at least one key, since an empty list would dereference its end; Apply checks this first.
// With 10 at 0 s and 20 at 0.5 s, a time of 0.125 s gives the factor 0.25 and the value 12.5.
template <typename V>
V SampleLinear(const std::vector<AnimationKey<V>>& keys, float time) {
    auto next = KeyAfter(keys, time);
    if (next == keys.begin()) return next->value;
    if (next == keys.end()) return keys.back().value;
    auto previous = std::prev(next);
    float span = next->time - previous->time;  // > 0: `next` is the first key strictly after `time`
    return Blend(previous->value, next->value, (time - previous->time) / span);
}

}  // namespace

template <typename V>
void AnimationKey<V>::Reflect(Fields& f) {
    f.Field("time", time);
    f.Field("value", value);
}
// Reflect's body is visible only in this .cpp, so each value type that tracks use is instantiated
// here; a new one needs its own line.
template struct AnimationKey<float>;
template struct AnimationKey<Vector2>;
template struct AnimationKey<Color>;

void AnimationSpriteKey::Reflect(Fields& f) {
    f.Field("time", time);
    // The key stores no path of its own, so the path comes from the loaded sprite. A read fetches
    // a sprite only when the path differs from it.
    std::string before = value ? value->Path() : std::string();
    AssetRef<Sprite> reference(before);
    f.Field("value", reference);
    if (f.IsReading() && reference.Path() != before) value = reference.Get();
}

void AnimationTrack::Apply(float time, Transform* transform, SpriteVisual* visual) const {
    if (transform) {
        if (!position.empty()) {
            Vector2 p = SampleLinear(position, time);
            transform->SetLocalPosition({p.x, p.y, transform->LocalPosition().z});
        }
        if (!rotation.empty()) transform->SetLocalRotation(SampleLinear(rotation, time));
        if (!scale.empty()) {
            Vector2 s = SampleLinear(scale, time);
            transform->SetLocalScale({s.x, s.y, transform->LocalScale().z});
        }
    }
    if (visual) {
        if (!color.empty()) visual->SetColor(SampleLinear(color, time));
        if (!sprite.empty()) {
            // Before the first key its sprite already shows; after that, the latest key at or
            // before `time` counts.
            auto next = KeyAfter(sprite, time);
            visual->SetSprite(next == sprite.begin() ? next->value : std::prev(next)->value);
        }
    }
}

void AnimationTrack::Reflect(Fields& f) {
    f.Field("path", path);
    f.Field("position", position);
    f.Field("rotation", rotation);
    f.Field("scale", scale);
    f.Field("color", color);
    f.Field("sprite", sprite);
    if (f.IsReading()) {
        SortByTime(position);
        SortByTime(rotation);
        SortByTime(scale);
        SortByTime(color);
        SortByTime(sprite);
    }
}

}  // namespace Engine
