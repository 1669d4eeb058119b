/*
 * Passes each emitter and burst setting to Fields under its own name. Values are not checked here;
 * ParticleEmitter applies lower bounds to the duration, rate, lifetime and burst cycles where it
 * uses them.
 */
#include "engine/render/ParticleEmitterSettings.h"

#include "engine/assets/Fields.h"

namespace Engine {

void ParticleBurst::Reflect(Fields& f) {
    f.Field("time", time);
    f.Field("count", count);
    f.Field("cycles", cycles);
    f.Field("interval", interval);
}

void ParticleEmitterSettings::Reflect(Fields& f) {
    f.Field("duration", duration);
    f.Field("looping", looping);
    f.Field("playOnActivate", playOnActivate);
    f.Field("rate", rate);
    f.Field("bursts", bursts);
    f.Field("maxParticles", maxParticles);
    f.Field("lifetime", lifetime);
    f.Field("speed", speed);
    f.Field("size", size);
    f.Field("rotation", rotation);
    f.Field("startColor", startColor);
    f.Field("endColor", endColor);
    f.Field("endSizeFactor", endSizeFactor);
    f.Field("gravity", gravity);
    // The names follow the order of the enumerators in EEmitterShape, so change both together.
    f.Enum("shape", shape, {"Circle", "Cone", "Box"});
    f.Field("radius", radius);
    f.Field("angle", angle);
    f.Field("boxSize", boxSize);
}

}  // namespace Engine
