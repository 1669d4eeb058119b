#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class AnimationClip;
struct AnimationTrack;
class SpriteVisual;
class Transform;

/// One clip playing on an entity's subtree: its played time, the events passed and the entities its tracks write.
/// Targets are found when the clip starts and held weakly, so a target destroyed later is skipped and the root may be
/// re-parented (even detached) freely.
class AnimationPlayback {
public:
    /// Plays `clip` (not null) from its start on the subtree of `root`; a track whose path names no entity there, or
    /// no SpriteVisual where it keys one, is reported as a warning naming `owner` and skipped.
    void Start(std::shared_ptr<const AnimationClip> clip, const Transform& root, std::string_view owner);
    /// Plays on `seconds` (>= 0) of clip time and appends the names of the events passed, in order; events at the
    /// clip's start are passed by the first call after Start.
    void Advance(double seconds, std::vector<std::string>& passed);
    /// Writes the keyed values at the current time into the targets that still exist.
    void Apply() const;
    /// Passes of the clip played so far (1.5: halfway through the second); counts on past 1 for a clip that does not
    /// loop, which holds its last pose. 0 before Start.
    [[nodiscard]] double NormalizedTime() const;

private:
    struct Target {
        const AnimationTrack* track = nullptr;  // owned by `clip`
        Ref<Transform> transform;
        Ref<SpriteVisual> visual;
    };

    std::shared_ptr<const AnimationClip> clip;
    std::vector<Target> targets;
    double played = 0;          // clip seconds since Start
    bool startPassed = false;   // whether the first Advance after Start has run
};

}  // namespace Engine
