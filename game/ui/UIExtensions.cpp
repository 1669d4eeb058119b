/*
 * Animates the scale of interface elements and converts pointer, screen, viewport and world
 * positions for a canvas. Each of the four animations reads the element's scale at the moment of
 * the call and carries it into a completion callback, which sets the end scale outright and then
 * runs the caller's callback, so that callback already sees the final scale. The screen and world
 * conversions reduce their point to viewport fractions and share ViewportToCanvasPosition for the
 * last step. No state is kept here between calls; a running animation is reached through the
 * handle returned.
 */
#include "game/ui/UIExtensions.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiRect.h"

namespace Tarvolin {
namespace {
void Call(const UIExtensions::Callback& callback) {
    // Calling an empty std::function throws std::bad_function_call, and onComplete defaults to
    // nullptr, so this check is what makes the callback optional.
    if (callback) callback();
}
}  // namespace

Engine::TweenHandle UIExtensions::ScaleAppear(Engine::Transform& element, float duration, Callback onComplete,
                                              Engine::EEase ease, float delay) {
    element.GetEntity().Activate(true);
    Engine::Vector3 scale = element.LocalScale();
    // The target scale has to be read before this line, or the tween would grow from 0 to 0. An
    // element that is already at 0 when the method is called has 0 as its target too.
    element.SetLocalScale({0, 0, 0});
    return Engine::Tween::Scale(element, scale, duration)
        .SetEase(ease)
        .SetDelay(delay)
        .SetUnscaled(true)
        .OnComplete([&element, scale, onComplete = std::move(onComplete)] {
            element.SetLocalScale(scale);
            Call(onComplete);
        });
}

Engine::TweenHandle UIExtensions::ScaleAppearY(Engine::Transform& element, float duration, Callback onComplete,
                                               Engine::EEase ease, float delay) {
    Engine::Vector3 scale = element.LocalScale();
    element.SetLocalScale({1, 0.1f, 1});
    Engine::Sequence chain = Engine::Sequence::Create(element);
    chain.AppendInterval(delay);
    // With scale (2, 3, 1) and a delay of 0.5 the element is (1, 0.1, 1) at once and (2, 0, 1)
    // after half a second; then only its height grows, from 0 to 3. Without this step the width
    // would be animated as well.
    chain.AppendCallback([&element, scale] { element.SetLocalScale({scale.x, 0, scale.z}); });
    chain.Append(Engine::Tween::Scale(element, scale, duration).SetEase(ease));
    chain.AppendCallback([&element, scale, onComplete = std::move(onComplete)] {
        element.SetLocalScale(scale);
        Call(onComplete);
    });
    return chain;
}

Engine::TweenHandle UIExtensions::ScaleDisappear(Engine::Transform& element, float duration, bool resetScaleOnComplete,
                                                 Callback onComplete, float delay, Engine::EEase ease) {
    Engine::Vector3 scale = element.LocalScale();
    return Engine::Tween::Scale(element, Engine::Vector3{0, 0, 0}, duration)
        .SetEase(ease)
        .SetDelay(delay)
        .SetUnscaled(true)
        .OnComplete([&element, scale, resetScaleOnComplete, onComplete = std::move(onComplete)] {
            // The scale restored is the one read at the call, before the delay, so a change made
            // to the element in the meantime is overwritten.
            element.SetLocalScale(resetScaleOnComplete ? scale : Engine::Vector3{0, 0, 0});
            Call(onComplete);
        });
}

Engine::TweenHandle UIExtensions::ScaleDisappearY(Engine::Transform& element, float duration,
                                                  bool resetScaleOnComplete, Callback onComplete, float delay,
                                                  Engine::EEase ease) {
    Engine::Vector3 scale = element.LocalScale();
    return Engine::Tween::ScaleY(element, 0, duration)
        .SetEase(ease)
        .SetDelay(delay)
        .SetUnscaled(true)
        .OnComplete([&element, scale, resetScaleOnComplete, onComplete = std::move(onComplete)] {
            element.SetLocalScale(resetScaleOnComplete ? scale : Engine::Vector3{scale.x, 0, scale.z});
            Call(onComplete);
        });
}

bool UIExtensions::IsPointerOverUIObjects(std::vector<Engine::Entity*>& objects) {
    objects = Engine::PointerRouter::HitTest(Engine::Input::PointerPosition());
    return !objects.empty();
}

bool UIExtensions::IsPointerOverSpecificUIObjects(std::span<Engine::Entity* const> objects) {
    std::vector<Engine::Entity*> hits;
    IsPointerOverUIObjects(hits);
    // Entities are compared by address: a listed parent does not match when only its child was
    // hit. With no hits or an empty list the answer is false.
    return std::ranges::any_of(hits, [&](Engine::Entity* hit) { return std::ranges::find(objects, hit) != objects.end(); });
}

Engine::Rect UIExtensions::GetWorldRect(const Engine::UiRect& element) {
    Engine::Vector3 corners[4];
    element.WorldCorners(corners);
    // Corners 0 and 2 are opposite ones: (10, 20) and (110, 70) give a rectangle at (10, 20) that
    // is 100 wide and 50 high.
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

Engine::Vector3 UIExtensions::ViewportToCanvasPosition(const Engine::Canvas& canvas, Engine::Vector2 viewport) {
    Engine::Vector2 size = canvas.Size();
    // On an 800 by 600 canvas the viewport point (0.75, 0.5) becomes (200, 0, 0). Points outside
    // 0..1 are not clamped and land beyond the canvas's edges.
    return {(viewport.x - 0.5f) * size.x, (viewport.y - 0.5f) * size.y, 0};
}

Engine::Vector3 UIExtensions::ScreenToCanvasPosition(const Engine::Canvas& canvas, Engine::Vector2 screen) {
    Engine::Vector2 size = Engine::Renderer::ScreenSize();
    // Guards the division below; without a screen size the result is the canvas's centre.
    if (size.x <= 0 || size.y <= 0) return {};
    return ViewportToCanvasPosition(canvas, {screen.x / size.x, screen.y / size.y});
}

Engine::Vector3 UIExtensions::WorldToCanvasPosition(const Engine::Canvas& canvas, Engine::Vector3 world,
                                                    const Engine::Camera* camera) {
    if (!camera) camera = Engine::Camera::Main();
    if (!camera) {
        Engine::Log::Error("UIExtensions", "WorldToCanvasPosition: there is no camera to see the point through");
        return {};
    }
    return ViewportToCanvasPosition(canvas, camera->WorldToViewportPoint(world).XY());
}

}  // namespace Tarvolin
