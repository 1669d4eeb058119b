/*
 * Keeps the clock of one playing clip and the entities it writes to. Start binds tracks to
 * targets, Advance moves the clock and collects events, and Apply samples the clip at that clock.
 * Advance comes before Apply in a frame, so the written pose matches the events passed.
 */
#include "engine/anim/AnimationPlayback.h"

#include <cassert>
#include <fmt/format.h>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteVisual.h"

namespace Engine {

void AnimationPlayback::Start(std::shared_ptr<const AnimationClip> value, const Transform& root, std::string_view owner) {
    assert(value && "AnimationPlayback: a state always has a clip (an empty one stands in for a missing clip)");
    clip = std::move(value);
    played = 0;
    startPassed = false;
    targets.clear();
    for (const AnimationTrack& track : clip->Tracks()) {
        Transform* transform = root.FindChild(track.path);
        if (!transform) {
            Log::Warning("Animator", fmt::format("{}: no entity at path '{}' under '{}'; its keys are skipped", owner,
                                                 track.path, root.GetEntity().Name()));
            continue;
        }
        SpriteVisual* visual = track.KeysVisual() ? transform->Find<SpriteVisual>() : nullptr;
        if (track.KeysVisual() && !visual)
            Log::Warning("Animator", fmt::format("{}: '{}' has no SpriteVisual for its sprite and colour keys", owner,
                                                 transform->GetEntity().Name()));
        // A missing visual still leaves a target, so the track's transform keys play. The track
        // pointer stays valid because `clip` keeps its owner alive.
        targets.push_back({&track, transform, visual});
    }
}

void AnimationPlayback::Advance(double seconds, std::vector<std::string>& passed) {
    if (!clip) return;
    double from = played;
    played += seconds;
    // The flag marks the first call, the one that must include events at the clip's very start.
    clip->CollectEvents(from, played, !startPassed, passed);
    startPassed = true;
}

void AnimationPlayback::Apply() const {
    if (!clip) return;
    float time = clip->SampleTime(played);
    for (const Target& target : targets) target.track->Apply(time, target.transform.Get(), target.visual.Get());
}

// 3 seconds played of a 2-second clip give 1.5.
double AnimationPlayback::NormalizedTime() const { return clip ? played / clip->Length() : 0; }

}  // namespace Engine
