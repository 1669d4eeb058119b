#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"

namespace Engine {
class BoxCollider;
class SpriteVisual;
}  // namespace Engine

namespace Tarvolin::Gameplay::Buildings {

/// The area of a building into which the player drags units before a fight. Its entity carries a box collider
/// (the area: author it as a sensor so it pushes nothing) and a sprite (the highlight, hidden until a drag
/// shows it). The whole entity is destroyed when the fight starts (EventBus::GameStarted).
class SpawnBox final : public Engine::Component {
public:
    SpawnBox() = default;
    SpawnBox(const SpawnBox&) = delete;
    SpawnBox& operator=(const SpawnBox&) = delete;
    ~SpawnBox() override;

    /// Every spawn box created so far and not yet destroyed, inactive or destroying ones included, in creation
    /// order: looking for the area reads these few instead of every component of the scenes. Valid until the next
    /// spawn box is created or destroyed.
    [[nodiscard]] static const std::vector<SpawnBox*>& Existing();

    /// The area's box collider, looked up on first use; null, with an error, when the entity has none. Valid
    /// for the current call only.
    [[nodiscard]] Engine::BoxCollider* Collider();
    /// Shows or hides the highlight (shown while the player drags units).
    void ToggleSprite(bool isOn);
    /// Destroys the entity at the end of the frame.
    void DestroySelf();

    [[nodiscard]] const char* TypeName() const override { return "SpawnBox"; }
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    Engine::Ref<Engine::BoxCollider> collider;
    Engine::Ref<Engine::SpriteVisual> spriteRenderer;
    Engine::Subscription gameStartedListener;
};

}  // namespace Tarvolin::Gameplay::Buildings
