#include "game/fx/CameraShake.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/routines/Routines.h"
#include "engine/time/Time.h"
#include "game/core/Development.h"
#include "game/core/ComfortSettings.h"

namespace GameAssets::Scripts::Cameras {

void CameraShake::RememberDefaultPosition() {
    if (defaultPositionKnown) return;
    defaultPosition = GetTransform().LocalPosition();
    defaultPositionKnown = true;
}

void CameraShake::OnFirstFrame() { RememberDefaultPosition(); }

void CameraShake::OnFrame() {
    if (Tarvolin::Development::IsEnabled() && Engine::Input::KeyPressedThisFrame(Engine::EKey::S))
        Shake(KeyIntensity, KeyDuration);
}

void CameraShake::OnDeactivated() {
    if (!IsShaking()) return;
    Engine::StopRoutine(shaking);
    GetTransform().SetLocalPosition(defaultPosition);
}

void CameraShake::Shake(float intensity, float duration) {
    // Players who asked for reduced motion get no shake at all, not a smaller one.
    if (Tarvolin::ComfortSettings::IsMotionReduced()) return;
    // A shake asked for in the frame the scene loads comes before OnFirstFrame: the camera is still at rest.
    RememberDefaultPosition();
    Engine::StopRoutine(shaking);
    shaking = Engine::StartRoutine(*this, Shaking(intensity, duration));
}

Engine::Routine CameraShake::Shaking(float intensity, float duration) {
    Engine::Transform& transform = GetTransform();
    float elapsed = 0;
    while (elapsed < duration && !Tarvolin::ComfortSettings::IsMotionReduced()) {
        float amplitude = intensity * (1 - Engine::Math::Clamp01(elapsed / duration));
        transform.SetLocalPosition(defaultPosition + Engine::Random::InsideUnitSphere() * amplitude);
        elapsed += Engine::Time::DeltaTime();
        co_await Engine::NextFrame();
    }
    transform.SetLocalPosition(defaultPosition);
}

}  // namespace GameAssets::Scripts::Cameras
