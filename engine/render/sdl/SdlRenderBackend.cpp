#include "engine/render/sdl/SdlRenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <fmt/format.h>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/render/WindowFit.h"
#include "engine/render/sdl/PngFile.h"

namespace Engine {
namespace {
struct WindowDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct FrameSurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};
struct TextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

/// Holds one start of SDL's video subsystem and undoes it (SDL counts starts, so only ours is undone).
class VideoSubsystem {
public:
    VideoSubsystem() = default;
    VideoSubsystem(const VideoSubsystem&) = delete;
    VideoSubsystem& operator=(const VideoSubsystem&) = delete;
    ~VideoSubsystem() {
        if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    [[nodiscard]] bool Start() {
        started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        return started;
    }

private:
    bool started = false;
};

struct UploadedTexture {
    std::weak_ptr<const Texture> source;
    std::unique_ptr<SDL_Texture, TextureDeleter> texture;
};

Uint8 ToByte(float channel) { return Uint8(std::clamp(channel, 0.f, 1.f) * 255.f + 0.5f); }

SDL_BlendMode ToSdl(EBlendMode blend) {
    return blend == EBlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

/// Blending a fully opaque colour over anything gives that colour, so an untextured triangle whose three corners
/// are opaque is written without blending. SDL's software renderer blends each triangle through a temporary surface
/// the size of its bounding box (made, filled, blended and freed: a screen-sized one for a full-screen quad) but
/// writes an unblended one straight into the target: the same pixels at a fraction of the cost. Corners that are
/// not the batch's own (a broken index) keep the batch's mode, and SDL reports the index.
SDL_BlendMode SolidTriangleBlend(SDL_BlendMode blend, const DrawBatch& batch, size_t firstIndex) {
    if (blend != SDL_BLENDMODE_BLEND || batch.texture || firstIndex + 3 > batch.indices.size()) return blend;
    for (size_t i = firstIndex; i < firstIndex + 3; ++i) {
        int corner = batch.indices[i];
        if (corner < 0 || size_t(corner) >= batch.vertices.size() || ToByte(batch.vertices[corner].color.a) != 255)
            return blend;
    }
    return SDL_BLENDMODE_NONE;
}

/// One clip change or draw of a base layer, kept whole so that the next frame's can be compared with it.
struct SdlLayerStep {
    bool isClip = false;
    std::optional<Rect> clip;
    std::shared_ptr<const Texture> texture;  // alive until the layer is drawn, which is after its submitter's call
    bool silhouette = false;
    EBlendMode blend = EBlendMode::Alpha;
    std::vector<RenderVertex> vertices;
    std::vector<int> indices;
};

bool SameSdlVertex(const RenderVertex& a, const RenderVertex& b) {
    return a.position == b.position && a.color == b.color && a.uv == b.uv;
}

/// Texture ids are never reused, so the same id is the same pixels.
bool SameSdlLayerStep(const SdlLayerStep& a, const SdlLayerStep& b) {
    if (a.isClip != b.isClip) return false;
    if (a.isClip) return a.clip == b.clip;
    return (a.texture ? a.texture->Id() : 0) == (b.texture ? b.texture->Id() : 0) && a.silhouette == b.silhouette &&
           a.blend == b.blend && a.indices == b.indices &&
           std::equal(a.vertices.begin(), a.vertices.end(), b.vertices.begin(), b.vertices.end(), SameSdlVertex);
}

constexpr double FrameReportSeconds = 1.0;

/// SDL's software renderer redraws two triangles that make an exactly axis-aligned rectangle of one colour as a
/// plain rectangle: copied with its texture kept upright (a quad turned by 90 degrees shows its texture unturned),
/// or filled with its corners cut to whole pixels (neighbouring rectangles of a band then leave one-pixel seams).
/// Moving every odd vertex by this sub-pixel amount keeps all quads on the triangle path, whose shared edges leave
/// no gaps; the rasteriser snaps to whole pixels, so nothing moves on screen.
constexpr float SoftwareRectangleNudge = 1.f / 1024;

bool VideoDriverRequested() {
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);  // the hint, else the environment variable
    return requested && *requested;
}

bool ShowsNothing(std::string_view videoDriver) { return videoDriver == "offscreen" || videoDriver == "dummy"; }

/// Wayland is reached through a socket in XDG_RUNTIME_DIR unless WAYLAND_DISPLAY is an absolute path or a socket is
/// handed over in WAYLAND_SOCKET.
bool WaylandReachable() {
    const char* display = SDL_getenv("WAYLAND_DISPLAY");
    const char* runtimeFolder = SDL_getenv("XDG_RUNTIME_DIR");
    const char* socket = SDL_getenv("WAYLAND_SOCKET");
    return (display && display[0] == '/') || (runtimeFolder && *runtimeFolder) || (socket && *socket);
}

/// SDL tries its video drivers in turn. Wayland's client library, when probed where it cannot be reached, prints its
/// own line on stderr ahead of ours; so unless the player chose drivers, SDL gets its own order without the drivers
/// that cannot show anything here.
void ChooseVideoDrivers() {
    if (VideoDriverRequested()) return;
    std::string order;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        std::string_view name = SDL_GetVideoDriver(i);
        if (ShowsNothing(name) || (name == "wayland" && !WaylandReachable())) continue;
        if (!order.empty()) order += ',';
        order += name;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, order.c_str());
}

/// SDL's OpenGL renderer rebuilds a window made without OpenGL (destroyed and made again: a flash on a desktop).
bool FirstRendererUsesOpenGl() {
    SDL_RendererInfo info;
    return SDL_GetNumRenderDrivers() > 0 && SDL_GetRenderDriverInfo(0, &info) == 0 && info.name &&
           std::string_view(info.name) == "opengl";
}
}  // namespace

/// Declaration order is destruction order reversed: textures go before the renderer, the renderer before its
/// window or surface, and the video subsystem last.
struct SdlRenderBackend::Resources {
    VideoSubsystem video;
    std::unique_ptr<SDL_Window, WindowDeleter> window;
    std::unique_ptr<SDL_Surface, FrameSurfaceDeleter> surface;
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer;
    std::unordered_map<uint64_t, UploadedTexture> textures;  // key: texture id * 2 + silhouette
    bool software = false;  // SDL's software renderer (offscreen, or a window without a GPU driver)

    // The kept base layer (software only): its pixels, in the target's own format so they are the very pixels
    // drawing straight into the target gives, and the steps that drew them.
    bool keepsLayers = false;
    bool recording = false;  // between BeginFrame and the end of the base layer
    std::unique_ptr<SDL_Texture, TextureDeleter> layer;
    int layerWidth = 0, layerHeight = 0;
    std::vector<SdlLayerStep> layerSteps, keptSteps;

    // The batch being gathered: consecutive triangles drawn in the same mode form one run, sent in its turn.
    struct BlendRun {
        size_t endIndex;
        SDL_BlendMode blend;
    };
    SDL_Texture* batchTexture = nullptr;
    SDL_BlendMode batchBlend = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<BlendRun> runs;

    // The window's own place, kept while it covers the display so leaving full screen (or a restart) returns there.
    std::optional<WindowPlace> windowedPlace;

    // Frame-time report (window only).
    Uint64 lastFrameCounter = 0;
    double reportSeconds = 0, worstFrame = 0;
    int reportFrames = 0;

    SDL_Texture* Upload(const Texture& source, bool silhouette) {
        uint64_t key = source.Id() * 2 + (silhouette ? 1 : 0);
        if (auto it = textures.find(key); it != textures.end()) return it->second.texture.get();
        std::unique_ptr<SDL_Texture, TextureDeleter> texture(SDL_CreateTexture(
            renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, source.Width(), source.Height()));
        if (!texture) {
            Log::Error("Renderer", fmt::format("cannot upload a {} x {} texture: {}", source.Width(), source.Height(),
                                               SDL_GetError()));
            return nullptr;
        }
        std::vector<uint8_t> white;
        const uint8_t* pixels = source.Pixels().data();
        if (silhouette) {
            white = source.Pixels();
            for (size_t i = 0; i < white.size(); i += 4) white[i] = white[i + 1] = white[i + 2] = 255;
            pixels = white.data();
        }
        SDL_UpdateTexture(texture.get(), nullptr, pixels, source.Width() * 4);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        SDL_Texture* raw = texture.get();
        textures.emplace(key, UploadedTexture{source.weak_from_this(), std::move(texture)});
        return raw;
    }

    /// A layer texture of the target's size; false (logged once, layers given up) when SDL cannot make one.
    bool EnsureLayer() {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer.get(), &width, &height);
        if (layer && width == layerWidth && height == layerHeight) return true;
        keptSteps.clear();
        Uint32 format = surface ? surface->format->format : SDL_GetWindowPixelFormat(window.get());
        layer.reset(SDL_CreateTexture(renderer.get(), format, SDL_TEXTUREACCESS_TARGET, width, height));
        if (!layer) {
            Log::Warning("Renderer", fmt::format("cannot keep the world layer between frames ({}); it is drawn every "
                                                 "frame", SDL_GetError()));
            keepsLayers = false;
            return false;
        }
        SDL_SetTextureBlendMode(layer.get(), SDL_BLENDMODE_NONE);
        layerWidth = width;
        layerHeight = height;
        return true;
    }

    [[nodiscard]] bool KeptLayerMatches() const {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer.get(), &width, &height);
        return layer && width == layerWidth && height == layerHeight &&
               std::equal(layerSteps.begin(), layerSteps.end(), keptSteps.begin(), keptSteps.end(), SameSdlLayerStep);
    }

    void ReportFrameTime() {
        Uint64 now = SDL_GetPerformanceCounter();
        if (lastFrameCounter != 0) {
            double seconds = double(now - lastFrameCounter) / double(SDL_GetPerformanceFrequency());
            reportSeconds += seconds;
            worstFrame = std::max(worstFrame, seconds);
            ++reportFrames;
            if (reportSeconds >= FrameReportSeconds) {
                Log::Debug("Renderer", fmt::format("frame time: average {:.1f} ms, worst {:.1f} ms over {} frames",
                                                   reportSeconds * 1000 / reportFrames, worstFrame * 1000,
                                                   reportFrames));
                reportSeconds = worstFrame = 0;
                reportFrames = 0;
            }
        }
        lastFrameCounter = now;
    }
};

SdlRenderBackend::SdlRenderBackend(std::unique_ptr<Resources> resources) : resources(std::move(resources)) {}

SdlRenderBackend::~SdlRenderBackend() = default;

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateWindowed(const std::string& title, int width, int height) {
    auto r = std::make_unique<Resources>();
    auto fail = [](const std::string& why) {
        Log::Error("Renderer", fmt::format("cannot open a window: {} (run with --headless or --screenshot)", why));
        return nullptr;
    };
    ChooseVideoDrivers();
    if (!r->video.Start()) return fail(fmt::format("no display ({})", SDL_GetError()));
    if (SDL_GetNumVideoDisplays() < 1) return fail("no display");
    // Without a display SDL falls back to drivers that show nothing; only an explicit request may use them.
    std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!VideoDriverRequested() && ShowsNothing(driver)) return fail("no display");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Hidden until its renderer exists: a renderer that has to replace the window does so before anyone sees it.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    if (FirstRendererUsesOpenGl())
        r->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                         flags | SDL_WINDOW_OPENGL));
    // A video driver without OpenGL refuses such a window before making anything; it gets a plain one.
    if (!r->window)
        r->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                         flags));
    if (!r->window) return fail(SDL_GetError());
    r->renderer.reset(SDL_CreateRenderer(r->window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!r->renderer) {
        Log::Warning("Renderer", fmt::format("no accelerated renderer ({}); drawing in software", SDL_GetError()));
        r->renderer.reset(SDL_CreateRenderer(r->window.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!r->renderer) return fail(SDL_GetError());
    SDL_RendererInfo info;
    r->software = SDL_GetRendererInfo(r->renderer.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    r->keepsLayers = r->software;
    SDL_ShowWindow(r->window.get());
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(std::move(r)));
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateOffscreen(int width, int height) {
    auto r = std::make_unique<Resources>();
    r->surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (r->surface) r->renderer.reset(SDL_CreateSoftwareRenderer(r->surface.get()));
    if (!r->renderer) {
        Log::Error("Renderer", fmt::format("cannot create a {} x {} offscreen surface: {}", width, height,
                                           SDL_GetError()));
        return nullptr;
    }
    r->software = true;
    r->keepsLayers = true;
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(std::move(r)));
}

Vector2 SdlRenderBackend::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(resources->renderer.get(), &w, &h);
    return {float(w), float(h)};
}

float SdlRenderBackend::PixelsPerWindowPoint() const {
    if (!resources->window) return 1;
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(resources->window.get(), &windowWidth, &windowHeight);
    return windowWidth > 0 ? OutputSize().x / float(windowWidth) : 1.f;
}

bool SdlRenderBackend::IsFullScreen() const {
    return resources->window && (SDL_GetWindowFlags(resources->window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

std::optional<WindowPlace> SdlRenderBackend::GetWindowPlace() const {
    if (!resources->window) return std::nullopt;
    if (IsFullScreen()) return resources->windowedPlace;
    WindowPlace place;
    SDL_GetWindowPosition(resources->window.get(), &place.x, &place.y);
    SDL_GetWindowSize(resources->window.get(), &place.width, &place.height);
    return place;
}

void SdlRenderBackend::SetWindowPlace(const WindowPlace& remembered) {
    if (!resources->window || remembered.width <= 0 || remembered.height <= 0) return;
    // The place may come from a session with another set of displays.
    std::vector<WindowPlace> displays;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayUsableBounds(i, &bounds) == 0) displays.push_back({bounds.x, bounds.y, bounds.w, bounds.h});
    }
    WindowPlace place = FitWindowPlace(remembered, displays);
    resources->windowedPlace = place;
    if (IsFullScreen()) return;
    SDL_SetWindowSize(resources->window.get(), place.width, place.height);
    SDL_SetWindowPosition(resources->window.get(), place.x, place.y);
}

bool SdlRenderBackend::SetFullScreen(bool on) {
    SDL_Window* window = resources->window.get();
    if (!window) return false;
    if (on == IsFullScreen()) return true;
    if (on) resources->windowedPlace = GetWindowPlace();
    // The desktop's own mode: no mode switch, so nothing flickers and the window's size is the display's.
    if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Error("Renderer", fmt::format("cannot {} full screen: {}", on ? "go" : "leave", SDL_GetError()));
        return false;
    }
    if (!on && resources->windowedPlace) SetWindowPlace(*resources->windowedPlace);
    return true;
}

void SdlRenderBackend::BeginFrame() {
    SDL_Renderer* renderer = resources->renderer.get();
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    resources->recording = resources->keepsLayers;
    resources->layerSteps.clear();
}

void SdlRenderBackend::SetClip(const std::optional<Rect>& targetRect) {
    if (resources->recording) {
        resources->layerSteps.push_back({.isClip = true, .clip = targetRect});
        return;
    }
    ApplyClip(targetRect);
}

void SdlRenderBackend::ApplyClip(const std::optional<Rect>& targetRect) {
    Flush();
    if (!targetRect) {
        SDL_RenderSetClipRect(resources->renderer.get(), nullptr);
        return;
    }
    SDL_Rect clip{int(std::lround(targetRect->x)), int(std::lround(targetRect->y)),
                  std::max(0, int(std::lround(targetRect->width))), std::max(0, int(std::lround(targetRect->height)))};
    SDL_RenderSetClipRect(resources->renderer.get(), &clip);
}

void SdlRenderBackend::Draw(const DrawBatch& batch) {
    if (batch.vertices.empty() || batch.indices.empty()) return;
    if (resources->recording) {
        resources->layerSteps.push_back({.texture = batch.texture ? batch.texture->shared_from_this() : nullptr,
                                         .silhouette = batch.silhouette,
                                         .blend = batch.blend,
                                         .vertices = {batch.vertices.begin(), batch.vertices.end()},
                                         .indices = {batch.indices.begin(), batch.indices.end()}});
        return;
    }
    Submit(batch);
}

void SdlRenderBackend::Submit(const DrawBatch& batch) {
    Resources& r = *resources;
    SDL_Texture* texture = batch.texture ? r.Upload(*batch.texture, batch.silhouette) : nullptr;
    if (batch.texture && !texture) return;
    SDL_BlendMode blend = ToSdl(batch.blend);
    if (texture != r.batchTexture || blend != r.batchBlend) {
        Flush();
        r.batchTexture = texture;
        r.batchBlend = blend;
    }
    int first = int(r.vertices.size());
    bool nudge = r.software;
    for (const RenderVertex& v : batch.vertices) {
        float x = nudge && r.vertices.size() % 2 == 1 ? v.position.x + SoftwareRectangleNudge : v.position.x;
        r.vertices.push_back({{x, v.position.y},
                              {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                              {v.uv.x, v.uv.y}});
    }
    SDL_BlendMode runBlend = blend;
    for (size_t i = 0; i < batch.indices.size(); ++i) {
        if (i % 3 == 0) runBlend = SolidTriangleBlend(blend, batch, i);
        r.indices.push_back(first + batch.indices[i]);
        if (r.runs.empty() || r.runs.back().blend != runBlend) r.runs.push_back({0, runBlend});
        r.runs.back().endIndex = r.indices.size();
    }
}

void SdlRenderBackend::Flush() {
    Resources& r = *resources;
    size_t start = 0;
    for (const Resources::BlendRun& run : r.runs) {
        if (r.batchTexture) SDL_SetTextureBlendMode(r.batchTexture, run.blend);
        else SDL_SetRenderDrawBlendMode(r.renderer.get(), run.blend);
        int count = int(run.endIndex - start);
        if (SDL_RenderGeometry(r.renderer.get(), r.batchTexture, r.vertices.data(), int(r.vertices.size()),
                               r.indices.data() + start, count) != 0)
            Log::Error("Renderer", fmt::format("drawing {} triangles failed: {}", count / 3, SDL_GetError()));
        start = run.endIndex;
    }
    r.vertices.clear();
    r.indices.clear();
    r.runs.clear();
}

void SdlRenderBackend::EndBaseLayer() { ResolveBaseLayer(); }

void SdlRenderBackend::ResolveBaseLayer() {
    Resources& r = *resources;
    if (!r.recording) return;
    r.recording = false;
    auto replay = [this](const SdlLayerStep& step) {
        if (step.isClip) {
            ApplyClip(step.clip);
            return;
        }
        DrawBatch batch;
        batch.texture = step.texture.get();
        batch.silhouette = step.silhouette;
        batch.blend = step.blend;
        batch.vertices = step.vertices;
        batch.indices = step.indices;
        Submit(batch);
    };
    if (!r.KeptLayerMatches()) {
        if (!r.EnsureLayer()) {
            for (const SdlLayerStep& step : r.layerSteps) replay(step);
            r.layerSteps.clear();
            return;
        }
        // Drawn as BeginFrame leaves the target: black, no clip.
        SDL_SetRenderTarget(r.renderer.get(), r.layer.get());
        SDL_RenderSetClipRect(r.renderer.get(), nullptr);
        SDL_SetRenderDrawColor(r.renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(r.renderer.get());
        for (const SdlLayerStep& step : r.layerSteps) replay(step);
        Flush();
        SDL_SetRenderTarget(r.renderer.get(), nullptr);
        r.keptSteps = std::move(r.layerSteps);
    }
    r.layerSteps.clear();
    SDL_RenderSetClipRect(r.renderer.get(), nullptr);
    SDL_RenderCopy(r.renderer.get(), r.layer.get(), nullptr, nullptr);
    // What is drawn next is limited as it would have been had the layer been drawn here.
    std::optional<Rect> lastClip;
    for (const SdlLayerStep& step : r.keptSteps)
        if (step.isClip) lastClip = step.clip;
    ApplyClip(lastClip);
}

void SdlRenderBackend::EndFrame() {
    ResolveBaseLayer();
    Flush();
    Resources& r = *resources;
    r.batchTexture = nullptr;
    SDL_RenderPresent(r.renderer.get());
    std::erase_if(r.textures, [](const auto& entry) { return entry.second.source.expired(); });
    if (r.window) r.ReportFrameTime();
}

bool SdlRenderBackend::SaveScreenshotPng(const std::filesystem::path& path) {
    if (!resources->surface) return RenderBackend::SaveScreenshotPng(path);
    SDL_RenderFlush(resources->renderer.get());
    std::string error;
    if (!PngFile::Save(*resources->surface, path, error)) {
        Log::Error("Renderer", fmt::format("cannot write the screenshot '{}': {}", path.string(), error));
        return false;
    }
    Log::Info("Renderer", fmt::format("screenshot written to '{}'", path.string()));
    return true;
}

std::optional<Color> SdlRenderBackend::ReadPixel(int x, int y) const {
    SDL_Surface* surface = resources->surface.get();
    if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return std::nullopt;
    SDL_RenderFlush(resources->renderer.get());
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + size_t(surface->pitch) * size_t(y);
    Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    Uint8 red, green, blue, alpha;
    SDL_GetRGBA(pixel, surface->format, &red, &green, &blue, &alpha);
    return Color{red / 255.f, green / 255.f, blue / 255.f, alpha / 255.f};
}

}  // namespace Engine
