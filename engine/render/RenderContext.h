#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderBackend.h"

namespace Engine {

class Camera;
class Material;
class Sprite;
class Texture;

/// How submitted triangles are coloured beyond their vertex colours.
struct DrawStyle {
    /// Multiplied into every vertex colour.
    Color tint = Color::White();
    /// 0..1: how far the drawn colour is blended toward `flashColor` (kept where the texture is transparent).
    float flashAmount = 0;
    Color flashColor = Color::White();

    /// The style a visual's material asks for ("_TintColor", "_HitEffectBlend", "_HitEffectColor").
    [[nodiscard]] static DrawStyle FromMaterial(const Material& material);
};

/// What passes draw with during one frame: converts world and screen points to the target's pixels and hands
/// triangles to the backend. Screen points are pixels of the game view, origin bottom-left, y up (as Camera and
/// Input use them). Valid only while the renderer runs its passes.
class RenderContext {
public:
    /// The camera of the world pass; null in a frame without one (then world drawing does nothing).
    [[nodiscard]] const Camera* GetCamera() const { return camera; }
    /// Size of the game view in pixels.
    [[nodiscard]] Vector2 ScreenSize() const { return {view.width, view.height}; }
    [[nodiscard]] Vector2 WorldToScreen(Vector2 world) const;
    /// World units one target pixel spans in the world pass (the larger of the two axes); 0 without a camera.
    [[nodiscard]] float WorldUnitsPerPixel() const;

    /// Tags later draws with the id of the object submitting them (the null backend records it).
    void SetSource(uint64_t instanceId) { source = instanceId; }

    /// Triangles with vertex positions in screen points; null texture: solid colours.
    void DrawTriangles(const Texture* texture, std::span<const RenderVertex> screenVertices,
                       std::span<const int> indices, const DrawStyle& style = {});
    /// The same with vertex positions in world units (their z is ignored: sorting has already happened).
    void DrawWorldTriangles(const Texture* texture, std::span<const RenderVertex> worldVertices,
                            std::span<const int> indices, const DrawStyle& style = {});
    /// A quad given by its corners in world units, counter-clockwise from the bottom-left, showing the texture
    /// cell `uv` (texture coordinates, origin top-left); a mirrored or rotated quad is just other corners.
    void DrawWorldQuad(const Texture* texture, const Vector2 (&corners)[4], Rect uv, Color color,
                       const DrawStyle& style = {});

    void FillRect(Rect screen, Color color);
    /// A straight line `widthPixels` wide between two screen points.
    void DrawLine(Vector2 from, Vector2 to, float widthPixels, Color color);
    /// A sprite stretched over a screen rectangle; with `borderScale` > 0 its nine-slice borders keep
    /// `borderScale` screen pixels per sprite pixel while the centre stretches (a sprite without borders stretches).
    void DrawSprite(const Sprite& sprite, Rect screen, Color color, float borderScale = 0, const DrawStyle& style = {});

    /// Limits later draws to a screen rectangle; nullopt: the whole view.
    void SetClip(const std::optional<Rect>& screen);

private:
    friend class Renderer;
    RenderContext() = default;
    /// Points the context at a frame: `view` is the game view inside the target (target pixels, y down).
    void Begin(RenderBackend& target, Rect viewInTarget, const Camera* worldCamera);
    [[nodiscard]] Vector2 ScreenToTarget(Vector2 screen) const;
    [[nodiscard]] Vector2 WorldToTarget(Vector2 world) const;
    /// Draws `targetVertices` (already in target pixels), adding the hit effect's second pass when asked for.
    void Submit(const Texture* texture, std::vector<RenderVertex>& targetVertices, std::span<const int> indices,
                const DrawStyle& style);

    RenderBackend* backend = nullptr;
    Rect view;
    const Camera* camera = nullptr;
    Vector2 eye;               // camera position, world units
    Vector2 targetPerWorld;    // target pixels per world unit on each axis (y negative: target y runs down)
    uint64_t source = 0;
    std::vector<RenderVertex> scratch;  // reused every draw: no allocation per frame once warm
    std::vector<RenderVertex> flashScratch;
};

}  // namespace Engine
