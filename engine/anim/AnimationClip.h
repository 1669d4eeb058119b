#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimationTrack.h"

namespace Engine {

class Fields;

/// A name announced when playing passes `time` clip seconds ("PerformAttack"). Authored as {"time": 0.4, "name": ...}.
struct AnimationEvent {
    float time = 0;
    std::string name;
    void Reflect(Fields& fields);
};

/// Keys for an entity's subtree over `length` seconds, and named events at authored times. Authored inline in a
/// graph's state or as an asset of its own (`Animations/...json`); read once and shared by every animator playing it.
/// Authored as {"length": 1, "loop": true, "tracks": [AnimationTrack...], "events": [AnimationEvent...]}.
class AnimationClip {
public:
    /// Seconds of one pass, above 0.
    [[nodiscard]] float Length() const { return length; }
    /// A looping clip starts over after each pass; another holds its last pose.
    [[nodiscard]] bool Loops() const { return loop; }
    [[nodiscard]] const std::vector<AnimationTrack>& Tracks() const { return tracks; }
    /// Sorted by time, each within 0..Length().
    [[nodiscard]] const std::vector<AnimationEvent>& Events() const { return events; }

    /// The clip seconds shown after `playedSeconds` of playing: wrapped when looping, held at the end otherwise.
    [[nodiscard]] float SampleTime(double playedSeconds) const;
    /// Appends, in time order, the events whose moments lie after `from` and up to `to` seconds of playing (from
    /// `from` itself when `includeFrom`). Each pass of a looping clip has its own moments, so an event is passed once
    /// per pass however many passes one call spans; a clip that does not loop has one pass.
    void CollectEvents(double from, double to, bool includeFrom, std::vector<std::string>& names) const;

    /// A length at or below 0 is reported and replaced by 1; events outside the clip are reported and moved to its
    /// nearest end.
    void Reflect(Fields& fields);

private:
    float length = 1;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
};

}  // namespace Engine
