#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

/// An orthographic view of the world along +z. It looks from its entity's world position (local position offsets
/// such as a shake move it) and ignores rotation. Screen points are pixels of the game view with the origin at
/// its bottom-left and y up; their z is the distance in front of the camera in world units. Viewport points are
/// fractions of the view (0..1), also from the bottom-left. Visuals closer than the near clip distance (or behind
/// the camera) are not drawn, so a camera usually sits at z = -10.
class Camera final : public Component {
public:
    static constexpr float DefaultSize = 10;

    /// Returns the half-height to use for a view of `aspect` (width / height); lets a component keep, say, the
    /// visible width of a 9:16 screen on any window shape.
    using ProjectionHook = std::function<float(const Camera& camera, float aspect)>;

    /// The first active and enabled camera, in the order they became active; null when there is none.
    [[nodiscard]] static Camera* Main();

    /// Authored half-height of the view in world units (10: a 9:16 view shows 11.25 × 20 units).
    [[nodiscard]] float Size() const { return size; }
    /// Values at or below 0 are refused with a logged error.
    void SetSize(float halfHeight);
    /// The half-height every conversion uses: Size(), or what the projection hook makes of it.
    [[nodiscard]] float EffectiveSize() const;
    /// Null removes the hook.
    void SetProjectionHook(ProjectionHook hook) { projectionHook = std::move(hook); }

    [[nodiscard]] float NearClip() const { return nearClip; }
    void SetNearClip(float distance) { nearClip = distance; }
    /// Colour of the view behind every visual.
    [[nodiscard]] Color BackgroundColor() const { return background; }
    void SetBackgroundColor(Color value) { background = value; }

    /// Size of the game view in pixels (the letterboxed part of the window or offscreen surface).
    [[nodiscard]] float PixelWidth() const;
    [[nodiscard]] float PixelHeight() const;
    /// Width over height of the view.
    [[nodiscard]] float Aspect() const;
    /// Width and height of the visible world in units.
    [[nodiscard]] Vector2 VisibleWorldSize() const;

    [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;
    /// `screen.z` is the depth in front of the camera the point is placed at.
    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 screen) const;
    [[nodiscard]] Vector3 WorldToViewportPoint(Vector3 world) const;
    [[nodiscard]] Vector3 ViewportToWorldPoint(Vector3 viewport) const;

    void Reflect(Fields& fields) override;
    const char* TypeName() const override { return "Camera"; }
    void OnActivated() override;
    void OnDeactivated() override;

private:
    float size = DefaultSize;
    float nearClip = 0.3f;
    Color background = Color::FromHex(0x8FC4E8);
    ProjectionHook projectionHook;
};

}  // namespace Engine
