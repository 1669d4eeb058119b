#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {
class Camera;
class Canvas;
class Image;
}  // namespace Engine

namespace Tarvolin::Gameplay {
class DamageableBase;
}

/// A damageable's floating health bar: an element of the HUD layer that stays over its target on screen and
/// eases its fill towards the target's share of health. It destroys itself once its target or the interface
/// canvas is gone. Made by DamageableBase::CreateHealthBar.
class HealthBar final : public Engine::Component {
public:
    /// Follows `target` from now on, filled in its side's colour.
    void Initialize(const Tarvolin::Gameplay::DamageableBase& target);

    /// "offset" (world units above the target's position), "updateSpeed" (per second), "fillImage" (a Filled
    /// image), "playerColor" and "enemyColor" (the fill of each side; any team but the player's is the enemy's).
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "HealthBar"; }
    void OnAfterFrame() override;

private:
    void Place();

    Engine::Vector3 offset{0, 1, 0};
    float updateSpeed = 5;
    Engine::Ref<Engine::Image> fillImage;
    Engine::Color playerColor{0.227f, 0.482f, 0.835f, 1};
    Engine::Color enemyColor{0.949f, 0.502f, 0.165f, 1};

    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<const Tarvolin::Gameplay::DamageableBase> targetUnit;
};
