#pragma once
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/RenderBackend.h"

namespace Engine {

class RenderContext;

enum class ERenderQuality {
    Full,
    Low,  ///< half the particles, sprites rasterised at half resolution
};

/// Draws a frame on the installed backend: the world pass through Camera::Main() (visuals in sorted order), the
/// collider debug pass when DebugDraw is on, then the overlay passes (the user interface) in the order added.
/// The game view is the largest rectangle of the letterbox aspect centred in the target; bars stay black.
class Renderer {
public:
    using OverlayPass = std::function<void(RenderContext&)>;

    /// Installs the backend frames go to (owned until the next Use or Reset). Must not be null. Sprites are
    /// rasterised for the backend installed when they load: install it before loading any.
    static void Use(std::unique_ptr<RenderBackend> backend);
    /// The installed backend; after Reset a null backend of 540 × 960 pixels.
    [[nodiscard]] static RenderBackend& Backend();

    /// Draws one frame; Boot runs it at the frame loop's render stage. Nothing at all when the backend takes no draws.
    static void RenderFrame();

    /// Adds a pass drawn after the world and debug passes; returns an id for RemoveOverlayPass.
    static int AddOverlayPass(OverlayPass pass);
    static void RemoveOverlayPass(int id);

    /// Width over height of the game view; 0 fills the whole target. 9:16 after Reset.
    static void SetLetterboxAspect(float widthOverHeight);
    /// The game view inside the target, in target pixels (origin top-left, y down).
    [[nodiscard]] static Rect ViewRect();
    /// Size of the game view in pixels: the pixel size of screen points.
    [[nodiscard]] static Vector2 ScreenSize();
    /// A window coordinate (origin top-left, as the platform reports pointers) as a screen point.
    [[nodiscard]] static Vector2 WindowToScreen(Vector2 windowPoint);

    [[nodiscard]] static ERenderQuality Quality();
    /// Affects particles at once and sprites loaded afterwards.
    static void SetQuality(ERenderQuality quality);
    /// Display pixels per world unit sprites are rasterised for: the view's height over the default camera's
    /// visible height, halved at low quality.
    [[nodiscard]] static float SpritePixelsPerUnit();

    /// Writes the last frame as a PNG; false (logged) when the backend keeps no frames.
    [[nodiscard]] static bool SaveScreenshotPng(const std::filesystem::path& path);

    /// Back to the null backend, no overlay passes, full quality, 9:16 letterbox.
    static void Reset();
};

}  // namespace Engine
