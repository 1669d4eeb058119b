#pragma once
#include <functional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {
class Camera;
class Canvas;
class Entity;
class Transform;
class UiRect;
}  // namespace Engine

namespace Tarvolin {

/// The interface half of the shared operations: scale animations of elements, and pointer and canvas geometry.
/// Durations and delays are seconds. Every animation dies with its element, without calling onComplete.
class UIExtensions {
public:
    using Callback = std::function<void()>;

    /// Activates the element and grows it from scale 0 to the scale it had, after `delay`; on completion the scale
    /// is set exactly and onComplete called. Real time: it plays while the game is paused.
    static Engine::TweenHandle ScaleAppear(Engine::Transform& element, float duration, Callback onComplete = nullptr,
                                           Engine::EEase ease = Engine::EEase::OutBack, float delay = 0);
    /// Flattens the element to (1, 0.1, 1) at once; after `delay` it starts from zero height with the width it had and
    /// grows to its scale. Game time.
    static Engine::TweenHandle ScaleAppearY(Engine::Transform& element, float duration, Callback onComplete = nullptr,
                                            Engine::EEase ease = Engine::EEase::OutBack, float delay = 0);
    /// Shrinks the element to 0 after `delay`; on completion its scale is the one it had when resetScaleOnComplete,
    /// else 0, and onComplete is called. Real time.
    static Engine::TweenHandle ScaleDisappear(Engine::Transform& element, float duration,
                                              bool resetScaleOnComplete = false, Callback onComplete = nullptr,
                                              float delay = 0, Engine::EEase ease = Engine::EEase::InBack);
    /// ScaleDisappear of the height only. Real time.
    static Engine::TweenHandle ScaleDisappearY(Engine::Transform& element, float duration,
                                               bool resetScaleOnComplete = false, Callback onComplete = nullptr,
                                               float delay = 0, Engine::EEase ease = Engine::EEase::InBack);

    /// The interface entities under the pointer, topmost first, in `objects`; true when there is any. The pointers
    /// are valid until entities are destroyed.
    static bool IsPointerOverUIObjects(std::vector<Engine::Entity*>& objects);
    /// True when one of the entities under the pointer is in `objects`.
    [[nodiscard]] static bool IsPointerOverSpecificUIObjects(std::span<Engine::Entity* const> objects);

    /// The element's rectangle in its canvas's world from its corners: the bottom-left corner and the size to the
    /// top-right one.
    [[nodiscard]] static Engine::Rect GetWorldRect(const Engine::UiRect& element);
    /// A viewport point (0..1 from the bottom-left) as a position from the canvas's centre, in canvas units.
    [[nodiscard]] static Engine::Vector3 ViewportToCanvasPosition(const Engine::Canvas& canvas, Engine::Vector2 viewport);
    /// A screen point (pixels of the game view) as a position from the canvas's centre.
    [[nodiscard]] static Engine::Vector3 ScreenToCanvasPosition(const Engine::Canvas& canvas, Engine::Vector2 screen);
    /// A world point seen through `camera` (null: the main camera) as a position from the canvas's centre; the
    /// centre itself, with a logged error, when there is no camera.
    [[nodiscard]] static Engine::Vector3 WorldToCanvasPosition(const Engine::Canvas& canvas, Engine::Vector3 world,
                                                               const Engine::Camera* camera = nullptr);
};

}  // namespace Tarvolin
