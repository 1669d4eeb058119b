#pragma once
#include "engine/core/Math.h"
#include "engine/routines/RoutineHandle.h"
#include "game/core/StaticSceneService.h"

namespace Engine {
class Routine;
}

namespace GameAssets::Scripts::Cameras {

/// Shakes the gameplay camera's entity around its resting local position (world units). One shake at a time: a
/// new one replaces the running one. The shake runs on game time, so it holds still while the game is paused.
/// With development aids on (Tarvolin::Development), the S key starts a shake of KeyIntensity for KeyDuration.
class CameraShake final : public Tarvolin::StaticSceneService<CameraShake> {
public:
    static constexpr float KeyIntensity = 0.5f;
    static constexpr float KeyDuration = 0.5f;

    /// Every frame for `duration` game seconds the camera stands at a random point within `intensity` of its
    /// resting position, the reach falling linearly to 0; then it is back exactly at rest. With reduced motion
    /// (ComfortSettings) nothing shakes, and turning it on stops a running shake at rest.
    void Shake(float intensity, float duration);
    [[nodiscard]] bool IsShaking() const { return shaking.IsRunning(); }
    /// The local position the camera rests at: where it stood before its first frame.
    [[nodiscard]] Engine::Vector3 DefaultPosition() const { return defaultPosition; }

    void OnFirstFrame() override;
    void OnFrame() override;
    /// A shake stopped by disabling its host leaves the camera at rest, not wherever the last frame put it.
    void OnDeactivated() override;
    [[nodiscard]] const char* TypeName() const override { return "CameraShake"; }

private:
    Engine::Routine Shaking(float intensity, float duration);
    /// Remembers the resting position once; later calls keep it, since by then a shake may have moved the camera.
    void RememberDefaultPosition();

    Engine::Vector3 defaultPosition;
    bool defaultPositionKnown = false;
    Engine::RoutineHandle shaking;
};

}  // namespace GameAssets::Scripts::Cameras
