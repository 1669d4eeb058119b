#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Tarvolin::Gameplay {

/// Outlines its entity's PolygonCollider in the debug drawing, so a designer sees where units will stand against the
/// drawn ground: every path as a closed loop in `gizmosColor`, in world space, each frame while debug drawing is on.
/// Without a PolygonCollider on the entity it draws nothing.
class GroundGizmos final : public Engine::Component {
public:
    void OnFrame() override;

    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "GroundGizmos"; }

private:
    Engine::Color gizmosColor{1, 0, 0, 1};
};

}  // namespace Tarvolin::Gameplay
