#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "engine/core/Math.h"

namespace Engine {

class Texture;

/// One corner of a triangle as a backend receives it: position in target pixels (origin top-left, y down),
/// a colour multiplied into the texture, and texture coordinates (0..1, origin top-left).
struct RenderVertex {
    Vector2 position;
    Color color;
    Vector2 uv;
};

enum class EBlendMode {
    Alpha,     ///< source over destination by the source's alpha
    Additive,  ///< source colour times its alpha added to the destination
};

/// Triangles that share a texture and a blend mode. The spans are valid for the call only.
struct DrawBatch {
    /// Null: the vertex colours alone (solid shapes).
    const Texture* texture = nullptr;
    /// Draw the texture's alpha with white colour instead of its colours (the hit effect's second pass).
    bool silhouette = false;
    EBlendMode blend = EBlendMode::Alpha;
    std::span<const RenderVertex> vertices;
    std::span<const int> indices;
    /// Instance id of the object that submitted it (0: none); the null backend records it for tests.
    uint64_t source = 0;
};

/// Where a desktop window stands while it is not full screen, in the desktop's coordinates.
struct WindowPlace {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const WindowPlace&) const = default;
};

/// Where frames are drawn: a window, an offscreen surface, or nothing at all. The renderer calls
/// BeginFrame, then SetClip and Draw any number of times, then EndFrame, once per frame.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    /// Size of the whole target in pixels.
    [[nodiscard]] virtual Vector2 OutputSize() const = 0;
    /// Target pixels per window coordinate (above 1 on high-density displays; 1 where there is no window).
    [[nodiscard]] virtual float PixelsPerWindowPoint() const { return 1; }
    /// False when nothing is ever drawn, so sprites skip rasterising.
    [[nodiscard]] virtual bool DrawsPixels() const = 0;
    /// False when every draw would be dropped unseen and unrecorded: the renderer then skips the whole frame, since
    /// no one could tell it from a drawn one.
    [[nodiscard]] virtual bool TakesDraws() const { return true; }

    /// Starts a frame: the whole target is cleared to black and the clip removed.
    virtual void BeginFrame() = 0;
    /// Limits later draws to a rectangle in target pixels; nullopt: the whole target.
    virtual void SetClip(const std::optional<Rect>& targetRect) = 0;
    virtual void Draw(const DrawBatch& batch) = 0;
    /// Ends the frame's base layer: everything drawn since BeginFrame (the world pass). A backend may keep that
    /// layer's pixels and, when the next frame's base layer is given exactly the same clips and draws, show the kept
    /// pixels instead of drawing it again; what comes after is drawn over it as usual. At most once per frame.
    virtual void EndBaseLayer() {}
    /// Finishes the frame and shows it.
    virtual void EndFrame() = 0;

    /// A desktop window covers its display (true) or stands in its own place; false where there is no window.
    [[nodiscard]] virtual bool IsFullScreen() const { return false; }
    /// False (nothing changes) where there is no window or the system refuses (logged).
    virtual bool SetFullScreen(bool /*on*/) { return false; }
    /// The window's place while it is not full screen (kept from before it went full screen); nullopt without one.
    [[nodiscard]] virtual std::optional<WindowPlace> GetWindowPlace() const { return std::nullopt; }
    /// Moves and sizes the window (applies when it leaves full screen if it is full screen now); ignored without one.
    virtual void SetWindowPlace(const WindowPlace& /*place*/) {}

    /// Writes the last finished frame as a PNG; false (logged) when this backend cannot.
    [[nodiscard]] virtual bool SaveScreenshotPng(const std::filesystem::path& path);
};

}  // namespace Engine
