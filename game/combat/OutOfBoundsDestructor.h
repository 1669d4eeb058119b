#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Camera;
class Routine;
class SpriteVisual;
}  // namespace Engine

namespace Tarvolin {

/// Removes an entity that has left the main camera's view: from its first frame, and then every 0.5 s of game
/// time, it checks whether every sprite it had at that first frame lies wholly beyond one edge of the view.
/// A unit then dies the normal way (Unit::Die, which runs once); anything else is destroyed. An entity without
/// sprites is removed at the first check; without a main camera nothing is ever removed.
class OutOfBoundsDestructor final : public Engine::Component {
public:
    static constexpr float CheckInterval = 0.5f;

    [[nodiscard]] const char* TypeName() const override { return "OutOfBoundsDestructor"; }
    void OnFirstFrame() override;

    /// True when `sprite` lies wholly beyond the left, right, top or bottom edge of `camera`'s view.
    [[nodiscard]] static bool IsOutside(const Engine::SpriteVisual& sprite, const Engine::Camera& camera);

private:
    /// Checks at once, then every CheckInterval, until the entity is out of view and killed.
    Engine::Routine Watch();
    [[nodiscard]] bool IsOutOfView() const;
    void Kill();

    std::vector<Engine::Ref<Engine::SpriteVisual>> sprites;
    Engine::Ref<Engine::Camera> camera;
};

}  // namespace Tarvolin
