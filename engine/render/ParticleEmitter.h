#pragma once
#include <memory>
#include <vector>

#include "engine/render/ParticleEmitterSettings.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Sprite.h"
#include "engine/render/Visual.h"

namespace Engine {

/// Emits and simulates particles in world space (moving the emitter leaves live particles where they are) and
/// draws them as one batch of its sprite, or of solid squares without one. Random draws go through Random, so a
/// seeded run repeats. At low render quality half as many particles are emitted.
class ParticleEmitter final : public Visual {
public:
    [[nodiscard]] const ParticleEmitterSettings& Settings() const { return settings; }
    void SetSettings(ParticleEmitterSettings value) { settings = std::move(value); }
    [[nodiscard]] const std::shared_ptr<const Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<const Sprite> value) { sprite = std::move(value); }

    /// Starts emitting from the beginning of a cycle; an emitter already playing goes on as it was.
    void Play(bool withChildren = true);
    /// Stops emitting; live particles finish their lives.
    void Stop(bool withChildren = true);
    /// Removes every live particle at once.
    void Clear(bool withChildren = true);
    /// Emits `count` particles now, playing or not.
    void Emit(int count);
    /// From Play until Stop; a non-looping emitter also stops once its cycle is over and its last particle died.
    [[nodiscard]] bool IsPlaying() const { return playing; }
    [[nodiscard]] size_t ParticleCount() const { return particles.size(); }

    void OnActivated() override;
    void OnFrame() override;
    void Draw(RenderContext& context) const override;
    void Reflect(Fields& fields) override;
    const char* TypeName() const override { return "ParticleEmitter"; }

private:
    struct Particle {
        Vector2 position, velocity;
        float age, lifetime, size, rotation;
    };
    template <typename Visit>
    void ForSelfAndChildren(bool withChildren, Visit visit);
    void Advance(float seconds);
    /// Emits the rate and bursts due in [from, to) of the current cycle.
    void EmitBetween(float from, float to);
    void EmitScaled(int authoredCount);
    [[nodiscard]] float QualityFactor() const;

    ParticleEmitterSettings settings;
    std::shared_ptr<const Sprite> sprite;
    std::vector<Particle> particles;
    bool playing = false;
    float cycleTime = 0;       // seconds into the current cycle
    bool cycleDone = false;    // a non-looping emitter finished its one cycle
    float rateCarry = 0;       // fraction of a particle owed by the rate
    mutable std::vector<RenderVertex> mesh;  // rebuilt every draw, kept to avoid allocations
    mutable std::vector<int> meshIndices;
};

}  // namespace Engine
