#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Transform;
}

namespace Tarvolin::Debug {

/// Keeps its entity's LineVisual on an aiming arc between two entities, as an archer's preview would draw it: a
/// parabola from `from` to `to` whose middle rises above the straight line between them by `rise` times their
/// distance (a farther target takes a higher shot). Redrawn every frame, after physics moved both ends; with either
/// end missing the line is emptied.
class SandboxAimLine final : public Engine::Component {
public:
    /// "from", "to" (transforms in the same template), "rise" (of the middle, per unit of distance), "points" (2 and up).
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "SandboxAimLine"; }
    /// A LineVisual.
    void AddRequiredComponents(Engine::Entity& entity) override;
    void OnFrame() override;

private:
    Engine::Ref<Engine::Transform> from;
    Engine::Ref<Engine::Transform> to;
    float rise = 0.3f;
    int32_t points = 16;
};

}  // namespace Tarvolin::Debug
