#include "engine/audio/SoundLayer.h"

#include "engine/assets/Fields.h"

namespace Engine {

void SoundLayer::Reflect(Fields& f) {
    f.Enum("type", type, {"Tone", "Noise"});
    f.Enum("wave", wave, {"Sine", "Square", "Triangle", "Saw"});
    // Hearing spans about 20 Hz to 20 kHz; the output's own limit (half the sample rate) is just above it.
    f.Field("frequency", frequency, {20, 20000});
    f.Field("endFrequency", endFrequency, {0, 20000});
    f.Field("lowPass", lowPass, {0, 1});
    f.Field("volume", volume, {0, 1});
    f.Field("delay", delay, {0, 10});
    f.Field("envelope", envelope);
}

}  // namespace Engine
