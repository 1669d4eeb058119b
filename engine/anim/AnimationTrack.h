#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Fields;
class Sprite;
class SpriteVisual;
class Transform;

/// `value` at `time` clip seconds; between two keys the value is blended linearly, before the first and after the
/// last it holds. Authored as {"time": 0.25, "value": ...}.
template <typename V>
struct AnimationKey {
    float time = 0;
    V value{};
    void Reflect(Fields& fields);
};

/// A sprite from `time` clip seconds until the next key (no blending). Authored as {"time": 0, "value": "Sprites/..."}.
struct AnimationSpriteKey {
    float time = 0;
    /// Loaded when the clip is read; null shows nothing (also when the file could not be loaded, which is logged).
    std::shared_ptr<const Sprite> value;
    void Reflect(Fields& fields);
};

/// The keys of one entity of the animated subtree. Only the properties with keys are written; the rest keep whatever
/// code or an earlier state set. Keys are sorted by time when read.
struct AnimationTrack {
    /// Names joined by '/' from the animator's entity ("Body/Arm"); empty: the animator's own entity.
    std::string path;
    /// Local position in world units; z keeps its value.
    std::vector<AnimationKey<Vector2>> position;
    /// Local z rotation in degrees, blended as authored (0 to 350 turns the long way).
    std::vector<AnimationKey<float>> rotation;
    /// Local scale; z keeps its value.
    std::vector<AnimationKey<Vector2>> scale;
    /// The colour of the entity's SpriteVisual.
    std::vector<AnimationKey<Color>> color;
    /// The sprite of the entity's SpriteVisual.
    std::vector<AnimationSpriteKey> sprite;

    /// True when the track writes to a SpriteVisual (colour or sprite keys).
    [[nodiscard]] bool KeysVisual() const { return !color.empty() || !sprite.empty(); }
    /// Writes the keyed values at `time` clip seconds; a null target skips its properties.
    void Apply(float time, Transform* transform, SpriteVisual* visual) const;

    void Reflect(Fields& fields);
};

}  // namespace Engine
