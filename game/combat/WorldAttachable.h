#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Tarvolin::UI {

/// An interface element that stays over a world object on screen, `offset` world units from it. Once its target
/// is gone (or when it never had one) it destroys itself after the frame's updates.
class WorldAttachable final : public Engine::Component {
public:
    /// Follows `target` through the gameplay camera (the main camera when there is no camera controller); a
    /// given `offset` replaces the authored one.
    void AttachToTransform(Engine::Transform& target, std::optional<Engine::Vector2> offset = std::nullopt);

    /// "offset" (world units).
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "WorldAttachable"; }
    void OnAfterFrame() override;

private:
    void Place();

    Engine::Vector2 offset;
    Engine::Ref<Engine::Transform> target;
    Engine::Ref<Engine::Camera> camera;
};

}  // namespace Tarvolin::UI
