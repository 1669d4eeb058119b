#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class ParticleEmitter;
}

namespace Tarvolin::Debug {

/// Makes its entity's dynamic body hop: once `interval` game seconds have passed since the last jump (or the start)
/// and the body stands on something, one upward impulse. The optional `dust` emitter puffs at each take-off.
class SandboxJumper final : public Engine::Component {
public:
    /// Whether the bottom of its first collider rests on another collider (not its own body's).
    [[nodiscard]] bool IsGrounded() const;
    /// Jumps made so far.
    [[nodiscard]] int JumpCount() const { return jumps; }

    /// "impulse" (newton-seconds, upward), "interval" (game seconds), "dust" (a ParticleEmitter in the same
    /// template; null for none), "dustCount" (particles per take-off).
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "SandboxJumper"; }
    /// A PhysicsBody.
    void AddRequiredComponents(Engine::Entity& entity) override;
    void OnPhysicsStep() override;

private:
    float impulse = 5;
    float interval = 1.5f;
    Engine::Ref<Engine::ParticleEmitter> dust;
    int32_t dustCount = 12;
    float sinceJump = 0;  // game seconds
    int jumps = 0;
};

}  // namespace Tarvolin::Debug
