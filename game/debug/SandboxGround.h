#pragma once
#include "engine/core/Component.h"

namespace Tarvolin::Debug {

/// Gives the ground drawn by its entity's SplineShape a matching collider: when created, its PolygonCollider becomes
/// one closed chain along the sampled curve and back along the shape's bottom. The curve is authored once, on the
/// shape; the collider's own authored paths are replaced.
class SandboxGround final : public Engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "SandboxGround"; }
    /// A SplineShape and a PolygonCollider.
    void AddRequiredComponents(Engine::Entity& entity) override;
    void OnCreated() override;
};

}  // namespace Tarvolin::Debug
