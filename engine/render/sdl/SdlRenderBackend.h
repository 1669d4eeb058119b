#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/render/RenderBackend.h"

namespace Engine {

/// Draws through SDL's renderer, into a window or into an offscreen software surface. Textures are uploaded on
/// first use and released once their Texture is gone. Consecutive draws with the same texture and blend mode go
/// to SDL as one batch.
class SdlRenderBackend final : public RenderBackend {
public:
    /// Opens a resizable window of `width` × `height` window coordinates with a vsynced renderer. Null after a
    /// one-line logged error when no display can be opened.
    [[nodiscard]] static std::unique_ptr<SdlRenderBackend> CreateWindowed(const std::string& title, int width,
                                                                         int height);
    /// Draws into a `width` × `height` pixel surface in memory; needs no display. Null after a logged error.
    [[nodiscard]] static std::unique_ptr<SdlRenderBackend> CreateOffscreen(int width, int height);
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    [[nodiscard]] Vector2 OutputSize() const override;
    [[nodiscard]] float PixelsPerWindowPoint() const override;
    [[nodiscard]] bool DrawsPixels() const override { return true; }
    void BeginFrame() override;
    void SetClip(const std::optional<Rect>& targetRect) override;
    void Draw(const DrawBatch& batch) override;
    /// In software only (a GPU redraws faster than a comparison): the base layer is gathered, not drawn, and shown
    /// from the kept pixels when it matches the previous frame's; else drawn into the kept layer and shown.
    void EndBaseLayer() override;
    void EndFrame() override;
    [[nodiscard]] bool IsFullScreen() const override;
    bool SetFullScreen(bool on) override;
    [[nodiscard]] std::optional<WindowPlace> GetWindowPlace() const override;
    void SetWindowPlace(const WindowPlace& place) override;
    /// Offscreen only: writes the surface (the last finished frame).
    [[nodiscard]] bool SaveScreenshotPng(const std::filesystem::path& path) override;

    /// Offscreen only: one pixel of the last finished frame (target pixels, origin top-left); nullopt outside the
    /// surface or with a window.
    [[nodiscard]] std::optional<Color> ReadPixel(int x, int y) const;

private:
    struct Resources;
    explicit SdlRenderBackend(std::unique_ptr<Resources> resources);
    void Flush();
    void ApplyClip(const std::optional<Rect>& targetRect);
    void Submit(const DrawBatch& batch);
    void ResolveBaseLayer();
    std::unique_ptr<Resources> resources;
};

}  // namespace Engine
