#pragma once
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class SpriteVisual;
}

namespace Tarvolin::Debug {

/// Flashes the first sprite on its entity or below when another moving body runs into it: the sprite material's
/// "_HitEffectBlend" jumps to 1 and fades back to 0 over `fadeSeconds` of game time. Touches of static colliders
/// (the ground) and slow touches (resting, settling) do not flash.
class SandboxHitFlash final : public Engine::Component {
public:
    /// The blend shown now, 0..1.
    [[nodiscard]] float Blend() const;

    /// "fadeSeconds" (game seconds from full flash to none), "minimumSpeed" (relative speed in units/s that flashes).
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "SandboxHitFlash"; }
    void OnCreated() override;
    void OnContact(const Engine::Contact& contact) override;
    void OnFrame() override;

private:
    float fadeSeconds = 0.25f;
    float minimumSpeed = 1;
    // Game seconds since the last hit, counted by the frames drawn since: the hit's own frame shows the full flash.
    float sinceHit = std::numeric_limits<float>::infinity();
    float shown = 0;  // the blend last written to the material
    Engine::Ref<Engine::SpriteVisual> sprite;
};

}  // namespace Tarvolin::Debug
