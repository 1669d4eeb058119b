#pragma once
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Entity;
class Sprite;
class SpriteVisual;
}  // namespace Engine

namespace Tarvolin::Gameplay::Units {

/// One look of a unit, on a child entity of it: the base look or the look of one upgrade level. Only one of a
/// unit's skins is active. It carries the look's animator and AnimationEventsInterceptor, the sprites the
/// opponent's side shows instead, and the pieces that fly off when the unit dies.
class UnitSkin : public Engine::Component {
public:
    /// Seconds a faded piece takes to turn transparent.
    static constexpr float FadeSeconds = 0.3f;

    /// Each of recolorSpriteRenderers shows the recolorSprites entry of the same index. When the two lists are
    /// authored with different lengths, the pairs they share are used and the rest is reported.
    void ApplyEnemyColors();
    /// For the unit's death: every detachable piece that still exists is shown, leaves the unit (it stays in the
    /// scene on its own), is thrown up and spun, fades after fadeDelay and is destroyed 0.5 s after it faded.
    void DetachObjects();

    /// Fades every sprite under `root` to transparent over FadeSeconds, after `delaySeconds` of game time.
    static void FadeSprites(const Engine::Entity& root, float delaySeconds);

    /// "recolorSpriteRenderers", "recolorSprites", "detachableObjects", "fadeDelay" (seconds, 0 to 60).
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "UnitSkin"; }

private:
    std::vector<Engine::Ref<Engine::SpriteVisual>> recolorSpriteRenderers;
    std::vector<Engine::AssetRef<Engine::Sprite>> recolorSprites;
    std::vector<Engine::Ref<Engine::Entity>> detachableObjects;
    float fadeDelay = 0.5f;
};

}  // namespace Tarvolin::Gameplay::Units
