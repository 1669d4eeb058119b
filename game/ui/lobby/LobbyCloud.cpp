/*
 * Moves a cloud right each frame at a speed drawn once at creation.
 */
#include "game/ui/lobby/LobbyCloud.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace Tarvolin {

void LobbyCloud::OnCreated() { speed = Speed + Engine::Random::Range(-SpeedRandom, SpeedRandom); }

void LobbyCloud::OnFrame() {
    Engine::Transform& transform = GetTransform();
    Engine::Vector3 position = transform.LocalPosition();
    position.x += speed * Engine::Time::DeltaTime();
    // Subtracting the full width of 16 keeps the overshoot: 8.1 becomes -7.9, where resetting to
    // LeftSide would lose 0.1.
    if (position.x >= RightSide) position.x -= RightSide - LeftSide;
    transform.SetLocalPosition(position);
}

}  // namespace Tarvolin
