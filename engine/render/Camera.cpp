/*
 * Tracks the active cameras and converts points between world, viewport and screen space. Screen
 * conversions go through viewport fractions, and these rest on VisibleWorldSize, so a projection
 * hook affects them all alike.
 */
#include "engine/render/Camera.h"

#include <fmt/format.h>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace Engine {
namespace {
// Active cameras in activation order; an entry leaves when its camera is deactivated (destruction deactivates).
std::vector<Camera*> activeCameras;
}  // namespace

// When the front camera is deactivated the next oldest takes over; one that is activated again
// joins at the back.
Camera* Camera::Main() { return activeCameras.empty() ? nullptr : activeCameras.front(); }

void Camera::OnActivated() { activeCameras.push_back(this); }

void Camera::OnDeactivated() { std::erase(activeCameras, this); }

void Camera::SetSize(float halfHeight) {
    // Written as a negation so that NaN is refused too.
    if (!(halfHeight > 0)) {
        Log::Error("Camera", fmt::format("camera '{}': size {} must be above 0; keeping {}", GetEntity().Name(),
                                         halfHeight, size));
        return;
    }
    size = halfHeight;
}

float Camera::EffectiveSize() const {
    if (!projectionHook) return size;
    float result = projectionHook(*this, Aspect());
    // A hook result of 0, below 0 or NaN falls back to the authored size, which keeps the
    // conversions from dividing by zero.
    return result > 0 ? result : size;
}

float Camera::PixelWidth() const { return Renderer::ScreenSize().x; }
float Camera::PixelHeight() const { return Renderer::ScreenSize().y; }

float Camera::Aspect() const {
    Vector2 pixels = Renderer::ScreenSize();
    // A view without height counts as square instead of dividing by zero.
    return pixels.y > 0 ? pixels.x / pixels.y : 1.f;
}

Vector2 Camera::VisibleWorldSize() const {
    float height = 2 * EffectiveSize();
    return {height * Aspect(), height};
}

// With a half-height of 10 and an aspect of 0.5625 the view is 11.25 wide, so a point 5.625 right
// of the camera gives 5.625 / 11.25 + 0.5 = 1, the right edge.
Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 eye = GetTransform().Position();
    Vector2 visible = VisibleWorldSize();
    return {(world.x - eye.x) / visible.x + 0.5f, (world.y - eye.y) / visible.y + 0.5f, world.z - eye.z};
}

// The inverse of WorldToViewportPoint: for a camera at z = -10, a depth of 10 lands on z = 0.
Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    Vector3 eye = GetTransform().Position();
    Vector2 visible = VisibleWorldSize();
    return {eye.x + (viewport.x - 0.5f) * visible.x, eye.y + (viewport.y - 0.5f) * visible.y, eye.z + viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 v = WorldToViewportPoint(world);
    Vector2 pixels = Renderer::ScreenSize();
    return {v.x * pixels.x, v.y * pixels.y, v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector2 pixels = Renderer::ScreenSize();
    // A view with no pixels maps to fraction 0, its left or bottom edge.
    return ViewportToWorldPoint({pixels.x > 0 ? screen.x / pixels.x : 0, pixels.y > 0 ? screen.y / pixels.y : 0,
                                 screen.z});
}

void Camera::Reflect(Fields& f) {
    f.Field("size", size);
    // Checked only when reading, so a bad authored value is reported and replaced before a
    // conversion can divide by it.
    if (f.IsReading() && !(size > 0)) {
        f.Error(fmt::format("size is {}; it must be above 0, using {}", size, DefaultSize));
        size = DefaultSize;
    }
    f.Field("nearClip", nearClip);
    f.Field("backgroundColor", background);
}

}  // namespace Engine
