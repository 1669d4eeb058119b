/*
 * Gathers the entity's sprites and the main camera once, then polls them from a routine until
 * nothing is left to see and removes the entity. The sprite list is not refreshed, so one added
 * later does not keep the entity alive.
 */
#include "game/combat/OutOfBoundsDestructor.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteVisual.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Routines.h"
#include "engine/routines/Wait.h"
#include "game/combat/Unit.h"

namespace Tarvolin {

void OutOfBoundsDestructor::OnFirstFrame() {
    for (Engine::SpriteVisual* sprite : GetEntity().FindAllBelow<Engine::SpriteVisual>()) sprites.emplace_back(sprite);
    camera = Engine::Camera::Main();
    Engine::StartRoutine(*this, Watch());
}

Engine::Routine OutOfBoundsDestructor::Watch() {
    while (!IsOutOfView()) co_await Engine::WaitSeconds(CheckInterval);
    Kill();
}

bool OutOfBoundsDestructor::IsOutside(const Engine::SpriteVisual& sprite, const Engine::Camera& view) {
    Engine::Rect bounds = sprite.WorldBounds();
    Engine::Vector2 min = bounds.Min(), max = bounds.Max();
    // The view spans 0 to 1 on both axes: a sprite from x = -0.1 to 0.1 still shows, one from 1.2
    // to 1.4 does not.
    Engine::Vector3 low = view.WorldToViewportPoint({min.x, min.y, 0});
    Engine::Vector3 high = view.WorldToViewportPoint({max.x, max.y, 0});
    return low.x > 1 || low.y > 1 || high.x < 0 || high.y < 0;
}

bool OutOfBoundsDestructor::IsOutOfView() const {
    const Engine::Camera* view = camera.Get();
    if (!view) return false;
    // A sprite destroyed since the first frame no longer shows anywhere, so it counts as out of view.
    return std::ranges::all_of(sprites, [view](const Engine::Ref<Engine::SpriteVisual>& sprite) {
        return !sprite || IsOutside(*sprite, *view);
    });
}

void OutOfBoundsDestructor::Kill() {
    if (auto* unit = Find<Gameplay::Units::Unit>()) {
        // Returns before Destroy, so that a unit's removal is left to Die.
        unit->Die();
        return;
    }
    Engine::Destroy(&GetEntity());
}

}  // namespace Tarvolin
