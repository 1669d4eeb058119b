#pragma once
#include <memory>
#include <string>

namespace Engine {

class AnimationClip;
class Fields;

/// A node of an animation graph: a clip played at a speed. Authored as {"name": "Walk", "clip": ..., "speed": 1,
/// "speedParameter": "SpeedModifier"}, where "clip" is a clip object or the path of a clip asset.
struct AnimationState {
    std::string name;
    /// Never null once read: a missing or unreadable clip is reported and an empty one-second clip stands in.
    std::shared_ptr<const AnimationClip> clip;
    /// Multiplies the animator's speed; 0..100.
    float speed = 1;
    /// The Float parameter that also multiplies the speed; empty: none.
    std::string speedParameter;
    /// Index of speedParameter among the graph's parameters, or -1; set by the graph when it is read.
    int speedParameterIndex = -1;

    void Reflect(Fields& fields);

private:
    std::string clipPath;  // empty for an inline clip
};

}  // namespace Engine
