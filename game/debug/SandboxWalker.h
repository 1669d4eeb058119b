#pragma once
#include "engine/core/Component.h"

namespace Tarvolin::Debug {

/// Walks its entity's dynamic body along x by a continuous force, sized each physics step so the walk alone never
/// takes the body past `maxSpeed` in the walking direction. Knocks from outside may still move it faster.
class SandboxWalker final : public Engine::Component {
public:
    /// "direction" (its sign: +1 walks right, -1 left, 0 stands), "force" (newtons, at most), "maxSpeed" (units/s).
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "SandboxWalker"; }
    /// A PhysicsBody.
    void AddRequiredComponents(Engine::Entity& entity) override;
    void OnPhysicsStep() override;

private:
    float direction = 1;
    float force = 20;
    float maxSpeed = 1.2f;
};

}  // namespace Tarvolin::Debug
