/*
 * Turns seconds of playing, which keep growing across passes, into clip time and into the names of
 * events passed on the way. Both calculations divide by the length when looping, so they depend on
 * Reflect having made it positive while reading. Reflect also sorts the events, which lets
 * CollectEvents append names in time order without sorting.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "engine/assets/Fields.h"

namespace Engine {

void AnimationEvent::Reflect(Fields& f) {
    f.Field("time", time);
    f.Field("name", name);
}

float AnimationClip::SampleTime(double playedSeconds) const {
    if (!loop) return float(std::min(playedSeconds, double(length)));
    // With a length of 2, 5 played seconds show second 1, and exactly 2 show second 0.
    return float(std::fmod(playedSeconds, double(length)));
}

void AnimationClip::CollectEvents(double from, double to, bool includeFrom, std::vector<std::string>& names) const {
    if (events.empty() || to < from) return;
    double lastPass = loop ? std::floor(to / length) : 0;
    // Starts one pass early: an event at the very end of a pass has the next pass's start as its moment, and rounding
    // in from / length must not skip it.
    for (double pass = loop ? std::max(0.0, std::floor(from / length) - 1) : 0; pass <= lastPass; ++pass) {
        for (const AnimationEvent& event : events) {
            double moment = pass * length + event.time;
            // Leaving out `from` keeps back-to-back calls from announcing a shared boundary twice.
            if ((moment > from || (includeFrom && moment == from)) && moment <= to) names.push_back(event.name);
        }
    }
}

void AnimationClip::Reflect(Fields& f) {
    f.Field("length", length);
    f.Field("loop", loop);
    f.Field("tracks", tracks);
    f.Field("events", events);
    if (!f.IsReading()) return;
    // Written as a negation so that NaN is replaced too.
    if (!(length > 0)) {
        f.Error(fmt::format("'length' must be above 0 seconds, got {}; using 1", length));
        length = 1;
    }
    for (AnimationEvent& event : events) {
        if (event.time >= 0 && event.time <= length) continue;
        float moved = std::clamp(event.time, 0.f, length);
        f.Warning(fmt::format("event '{}' at {} s lies outside the clip's 0..{} s; using {}", event.name, event.time,
                              length, moved));
        event.time = moved;
    }
    std::stable_sort(events.begin(), events.end(), [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

}  // namespace Engine
