#include "engine/audio/SoundEnvelope.h"

#include "engine/assets/Fields.h"

namespace Engine {
namespace {
// Ten seconds bounds the memory a recipe can ask for (under a megabyte of samples per layer).
constexpr Range Seconds{0, 10};
}  // namespace

float SoundEnvelope::LevelAt(float seconds) const {
    if (seconds < 0 || seconds >= duration) return 0;
    float level = sustain;
    if (seconds < attack) level = seconds / attack;
    else if (seconds < attack + decay) level = 1 + (sustain - 1) * (seconds - attack) / decay;
    // The release scales whatever level the other stages give, so it always ends in silence at `duration`.
    float left = duration - seconds;
    return left < release ? level * left / release : level;
}

void SoundEnvelope::Reflect(Fields& f) {
    f.Field("attack", attack, Seconds);
    f.Field("decay", decay, Seconds);
    f.Field("sustain", sustain, {0, 1});
    f.Field("release", release, Seconds);
    f.Field("duration", duration, Seconds);
}

}  // namespace Engine
