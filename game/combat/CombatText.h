#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "game/combat/CombatTextType.h"

namespace Engine {
class Camera;
class Text;
class Transform;
}  // namespace Engine

namespace Tarvolin::UI {

/// A short text that jumps out of a point of the battlefield and fades (damage numbers, heals). An element of the
/// interface: it follows the screen position of its world point, and it is gone destroyDelay seconds after its
/// first frame, or at once when a scene load begins.
class CombatText final : public Engine::Component {
public:
    /// Keeps the text over the world point `position` as seen by `camera`.
    void SetInitialPosition(Engine::Vector3 position, Engine::Camera& camera);
    /// Shows `text`: green for a heal, doubled and red for a critical hit, the authored colour otherwise; then the
    /// jump effect. `increasedDelay` is used by ApplyEffects only.
    void SetText(std::string text, CombatTextType type, bool increasedDelay);
    /// Pops the root in and throws it up and sideways, then fades the text out.
    void ApplyJumpEffect();
    /// The other effect set: a tilted pop that holds for 0.45 s (0.9 s with `increasedDelay`), then shrinks away.
    void ApplyEffects(CombatTextType type, bool increasedDelay);
    /// Removes the text at the end of the frame.
    void Destroy();

    /// "root" (the transform that pops), "text", "yOffset" (canvas units the text starts above its point),
    /// "destroyDelay" (seconds).
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "CombatText"; }
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Engine::Ref<Engine::Transform> root;
    Engine::Ref<Engine::Text> text;
    float yOffset = 0;
    float destroyDelay = 1.5f;
    std::optional<Engine::Vector3> initialPosition;
    Engine::Ref<Engine::Camera> camera;
    Engine::Subscription sceneChangeListener;
};

}  // namespace Tarvolin::UI
