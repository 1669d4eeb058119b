#pragma once
#include <vector>

#include "engine/assets/Range.h"
#include "engine/core/Math.h"

namespace Engine {

class Fields;

/// `count` particles at `time` seconds into each cycle, then again every `interval` seconds, `cycles` times.
struct ParticleBurst {
    float time = 0;
    int count = 10;
    int cycles = 1;
    float interval = 0.1f;
    void Reflect(Fields& fields);
};

enum class EEmitterShape {
    Circle,  ///< from inside a circle of `radius`, moving outward
    Cone,    ///< from a segment of `radius` either side of the centre, moving up within `angle` of local +y
    Box,     ///< from inside `boxSize`, moving up along local +y
};

/// How a ParticleEmitter emits and how its particles live: authored per effect. Times are game seconds,
/// distances world units, angles degrees. Ranges give each particle a value drawn uniformly between their bounds.
struct ParticleEmitterSettings {
    /// Length of one emission cycle.
    float duration = 1;
    /// Cycles repeat until stopped; otherwise emission ends after one cycle.
    bool looping = true;
    /// Plays when the entity becomes active.
    bool playOnActivate = true;
    /// Particles emitted per second through the cycle.
    float rate = 10;
    std::vector<ParticleBurst> bursts;
    /// Live particles beyond this are not emitted.
    int maxParticles = 200;

    Range lifetime{1, 1};
    Range speed{1, 1};
    Range size{0.2f, 0.2f};
    Range rotation{0, 0};
    /// Colour at birth and at the end of life, blended linearly in between (alpha included).
    Color startColor = Color::White();
    Color endColor = Color::White();
    /// Size at the end of life as a multiple of the size at birth.
    float endSizeFactor = 1;
    /// Multiple of the world's gravity (9.81 units/s² downward) acting on each particle.
    float gravity = 0;

    EEmitterShape shape = EEmitterShape::Cone;
    float radius = 0.5f;
    /// Half-angle of the cone.
    float angle = 25;
    Vector2 boxSize{1, 1};

    void Reflect(Fields& fields);
};

}  // namespace Engine
