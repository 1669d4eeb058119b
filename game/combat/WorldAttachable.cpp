/*
 * Keeps an interface element over a world object by projecting the object's position through a
 * camera after each frame. Attaching stores the target and camera and places the element at once;
 * later frames repeat the placement until the target is gone, which destroys the element.
 */
#include "game/combat/WorldAttachable.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"
#include "game/fx/CameraController.h"

namespace Tarvolin::UI {

void WorldAttachable::Reflect(Engine::Fields& fields) { fields.Field("offset", offset); }

void WorldAttachable::AttachToTransform(Engine::Transform& followed, std::optional<Engine::Vector2> newOffset) {
    Cameras::CameraController* controller = Cameras::CameraController::Instance();
    // Chosen once per attach: a later change of gameplay camera is not picked up until the next
    // call.
    camera = controller && controller->Camera() ? controller->Camera() : Engine::Camera::Main();
    target = &followed;
    if (newOffset) offset = *newOffset;
    Place();
}

void WorldAttachable::OnAfterFrame() {
    if (!target) {
        Engine::Log::Info("WorldAttachable", fmt::format("Destroying {} because no target", GetEntity().Name()));
        Engine::Destroy(&GetEntity());
        return;
    }
    Place();
}

void WorldAttachable::Place() {
    Engine::Transform* followed = target.Get();
    Engine::Camera* view = camera.Get();
    auto* rect = Engine::UiRect::Of(GetEntity());
    // A missing camera or rect only skips the move; the element keeps its last position.
    if (!followed || !view || !rect) return;
    Engine::Vector3 world = followed->Position() + Engine::Vector3{offset.x, offset.y, 0};
    Engine::Vector3 screen = view->WorldToScreenPoint(world);
    // Only x and y follow the target; the rect keeps its own z.
    rect->SetWorldPosition({screen.x, screen.y, rect->WorldPosition().z});
}

}  // namespace Tarvolin::UI
