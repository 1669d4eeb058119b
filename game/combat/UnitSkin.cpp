/*
 * Changes a look's sprites to the enemy set and takes the look apart at death. DetachObjects turns
 * the listed pieces into free physics bodies, throws them and hands each to FadeSprites, which
 * Unit also uses for the rest of the look.
 */
#include "game/combat/UnitSkin.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteVisual.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace Tarvolin::Gameplay::Units {
namespace {

constexpr float ThrowImpulse = 5;
constexpr float SpinImpulse = 5;
/// A thrown piece stays this long after it has faded.
constexpr float LingerSeconds = 0.5f;

}  // namespace

void UnitSkin::Reflect(Engine::Fields& fields) {
    fields.Field("recolorSpriteRenderers", recolorSpriteRenderers);
    fields.Field("recolorSprites", recolorSprites);
    fields.Field("detachableObjects", detachableObjects);
    fields.Field("fadeDelay", fadeDelay, {0, 60});
}

// Pairs the two lists by index, so their order matters: 4 renderers with 3 sprites recolour the
// first 3. Repeated calls assign the same sprites again.
void UnitSkin::ApplyEnemyColors() {
    size_t pairs = std::min(recolorSpriteRenderers.size(), recolorSprites.size());
    if (recolorSpriteRenderers.size() != recolorSprites.size())
        Engine::Log::Warning("UnitSkin", fmt::format("{}: {} recolorSpriteRenderers but {} recolorSprites; only the "
                                                     "first {} are recoloured",
                                                     GetEntity().Name(), recolorSpriteRenderers.size(),
                                                     recolorSprites.size(), pairs));
    for (size_t i = 0; i < pairs; ++i)
        if (Engine::SpriteVisual* renderer = recolorSpriteRenderers[i].Get())
            renderer->SetSprite(recolorSprites[i].Get());
}

void UnitSkin::DetachObjects() {
    for (const Engine::Ref<Engine::Entity>& piece : detachableObjects) {
        Engine::Entity* entity = piece.Get();
        if (!entity) continue;
        // Ends the tweens on the transform first, as a running one would compete with the physics
        // body for the piece's position.
        Engine::Tweens::Kill(entity->GetTransform(), true);
        entity->Activate(true);
        entity->GetTransform().SetParent(nullptr);
        auto& body = entity->FindOrAdd<Engine::PhysicsBody>();
        // The random offset is centred on (0, 1), so the throw never points down: an offset of
        // (0.6, -0.8) gives (0.6, 0.2), times 5 an impulse of (3, 1).
        body.ApplyImpulse((Engine::Vector2{0, 1} + Engine::Random::InsideUnitCircle()) * ThrowImpulse);
        // Whole steps of 5 between -15 and 15; nearbyint rounds a half to the even step, as the spin table expects.
        body.ApplyAngularImpulse(SpinImpulse * std::nearbyint(Engine::Random::Range(-15.f, 15.f) / 5));
        FadeSprites(*entity, fadeDelay);
        // Timed from now, so the delay and the fade are both added in; otherwise the piece would
        // vanish mid-fade.
        Engine::Destroy(entity, fadeDelay + FadeSeconds + LingerSeconds);
    }
}

void UnitSkin::FadeSprites(const Engine::Entity& root, float delaySeconds) {
    for (Engine::SpriteVisual* sprite : root.FindAllBelow<Engine::SpriteVisual>()) {
        // The end colour is read at the call, not after the delay: (1, 0.5, 0, 1) fades to (1,
        // 0.5, 0, 0).
        Engine::Tween::To(
            *sprite, [sprite] { return sprite->GetColor(); }, [sprite](Engine::Color color) { sprite->SetColor(color); },
            sprite->GetColor().WithAlpha(0), FadeSeconds, "Color")
            .SetDelay(delaySeconds);
    }
}

}  // namespace Tarvolin::Gameplay::Units
