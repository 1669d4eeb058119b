#pragma once
#include "engine/core/Object.h"
#include "game/core/StaticSceneService.h"

namespace Engine {
class Camera;
class Fields;
}  // namespace Engine

namespace Tarvolin::Cameras {

/// The gameplay scene's camera, for code that needs it by role rather than as the main camera.
class CameraController : public StaticSceneService<CameraController> {
public:
    [[nodiscard]] Engine::Camera* Camera() const { return camera.Get(); }
    /// The camera always follows the battle.
    [[nodiscard]] bool IsCameraFollowing() const { return true; }
    /// Not built: only logs that it is not.
    void Shake() const;

    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "CameraController"; }

private:
    Engine::Ref<Engine::Camera> camera;
};

}  // namespace Tarvolin::Cameras
