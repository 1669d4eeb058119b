#pragma once
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Visual.h"

namespace Engine {

class Camera;
class UiRect;

/// Overlay: drawn over the world after the world pass, its world space is the screen (points of the game view).
/// Camera: a plane facing a camera at a distance in front of it, filling its view, drawn in the world pass by its
/// sorting layer, order and depth like any visual (a background behind the battle).
enum class ECanvasMode { Overlay = 0, Camera = 1 };
std::span<const std::string_view> EnumNames(ECanvasMode);

/// The root of an interface tree. Its rect is the whole game view measured in canvas units: the view is scaled
/// from the reference portrait 1080 × 1920, so an element authored in reference pixels keeps its share of the
/// screen on any display. A canvas below another element's rect is an ordinary element of that tree.
///
/// Overlay canvases draw in the order of their sorting order, then of activation; a later one draws, and is
/// hit-tested, above an earlier one.
class Canvas final : public Visual {
public:
    /// The portrait screen that interfaces are authored for, in canvas units.
    static constexpr Vector2 ReferenceSize{1080, 1920};

    ~Canvas() override;

    [[nodiscard]] ECanvasMode Mode() const { return mode; }
    void SetMode(ECanvasMode value) { mode = value; }
    /// 0 keeps the reference width on screen, 1 the reference height; between, a blend of the two (in log space).
    [[nodiscard]] float ScaleByHeight() const { return scaleByHeight; }
    void SetScaleByHeight(float value) { scaleByHeight = Math::Clamp01(value); }
    /// Camera mode: world units in front of the camera; must exceed its near clip distance to be drawn.
    [[nodiscard]] float PlaneDistance() const { return planeDistance; }
    void SetPlaneDistance(float value) { planeDistance = value; }
    /// Camera mode: the camera the canvas faces; null (the default) follows Camera::Main().
    void SetCamera(Camera* value);
    /// The camera of a camera canvas (null when there is none); null for an overlay canvas.
    [[nodiscard]] Camera* WorldCamera() const;

    /// Screen pixels per canvas unit.
    [[nodiscard]] float ScaleFactor() const;
    /// The canvas in canvas units: the game view divided by the scale factor.
    [[nodiscard]] Vector2 Size() const;
    /// A screen point as a point of the canvas's world (the same point for an overlay canvas).
    [[nodiscard]] Vector2 ScreenToWorld(Vector2 screen) const;
    [[nodiscard]] Vector2 WorldToScreen(Vector2 world) const;

    [[nodiscard]] UiRect& GetRect() const;
    /// True when the canvas heads its own tree (no rect above it).
    [[nodiscard]] bool IsRoot() const;
    /// Active root canvases: camera canvases first, then overlay canvases in drawing order. Non-owning.
    [[nodiscard]] static std::vector<Canvas*> Roots();

    /// Layout pass: sizes the root rect to the screen and places the transform where the mode puts it.
    void Place();

    /// Camera mode: draws the tree in the world pass (an overlay canvas draws in the overlay pass instead).
    void Draw(RenderContext& context) const override;
    void AddRequiredComponents(Entity& entity) override;
    void OnActivated() override;
    void OnDeactivated() override;
    void Reflect(Fields& fields) override;
    const char* TypeName() const override { return "Canvas"; }

private:
    friend class UiRect;
    UiRect* rect = nullptr;  // cleared by the rect when it goes first
    ECanvasMode mode = ECanvasMode::Overlay;
    float scaleByHeight = 0.5f;
    float planeDistance = 100;
    Ref<Camera> camera;
};

}  // namespace Engine
