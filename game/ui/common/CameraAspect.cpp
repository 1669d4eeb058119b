#include "game/ui/common/CameraAspect.h"

#include "engine/core/Entity.h"
#include "engine/render/Camera.h"

namespace Tarvolin::Utilities {

void CameraAspect::AddRequiredComponents(Engine::Entity& entity) { entity.FindOrAdd<Engine::Camera>(); }

void CameraAspect::OnActivated() {
    // The hook runs at every conversion and every frame's projection, so a resized window is followed at once.
    GetEntity().Find<Engine::Camera>()->SetProjectionHook([](const Engine::Camera& camera, float aspect) {
        return aspect > 0 ? camera.Size() * ReferenceAspect / aspect : camera.Size();
    });
}

void CameraAspect::OnDeactivated() {
    if (auto* camera = GetEntity().Find<Engine::Camera>()) camera->SetProjectionHook(nullptr);
}

}  // namespace Tarvolin::Utilities
