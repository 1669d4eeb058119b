#include "game/ui/Utilities/CameraAspect.h"

#include "engine/core/Entity.h"
#include "engine/render/Camera.h"

namespace Tarvolin::Utilities {

void CameraAspect::AddRequiredComponents(Engine::Entity& entity) { entity.GetOrAddComponent<Engine::Camera>(); }

void CameraAspect::OnActivated() {
    // The hook runs at every conversion and every frame's projection, so a resized window is followed at once.
    GetEntity().GetComponent<Engine::Camera>()->SetProjectionHook([](const Engine::Camera& camera, float aspect) {
        return aspect > 0 ? camera.Size() * ReferenceAspect / aspect : camera.Size();
    });
}

void CameraAspect::OnDeactivated() {
    if (auto* camera = GetEntity().GetComponent<Engine::Camera>()) camera->SetProjectionHook(nullptr);
}

}  // namespace Tarvolin::Utilities
