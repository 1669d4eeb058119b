#pragma once
// Shared set-up of the render tests: a camera, visuals, and either the null backend (what was submitted) or a
// small offscreen surface (what was drawn).
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Entity.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteVisual.h"
#include "engine/render/null/NullRenderBackend.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "tests/support/EngineTest.h"

namespace Engine::Testing {

class RenderTest : public Tarvolin::Testing::EngineTest {
protected:
    /// The headless boot's null backend (540 × 960).
    [[nodiscard]] NullRenderBackend& Null() const {
        auto* backend = dynamic_cast<NullRenderBackend*>(&Renderer::Backend());
        EXPECT_NE(backend, nullptr) << "the test expected the null backend";
        return *backend;
    }

    /// Draws into a `width` × `height` surface; sprites loaded afterwards are rasterised for it.
    SdlRenderBackend& UseOffscreen(int width = 90, int height = 160) {
        auto backend = SdlRenderBackend::CreateOffscreen(width, height);
        EXPECT_NE(backend, nullptr);
        SdlRenderBackend& result = *backend;
        Renderer::Use(std::move(backend));
        return result;
    }

    /// A camera at the origin, 10 units in front of the z = 0 plane, on a black background.
    Camera& MakeCamera(Vector3 position = {0, 0, -10}) {
        Entity& entity = Entity::Create("Camera");
        entity.GetTransform().SetPosition(position);
        Camera& camera = entity.Add<Camera>();
        camera.SetBackgroundColor(Color::Black());
        return camera;
    }

    SpriteVisual& MakeSprite(const std::string& name, const std::string& spritePath, Vector3 position = {}) {
        Entity& entity = Entity::Create(name);
        entity.GetTransform().SetPosition(position);
        auto& visual = entity.Add<SpriteVisual>();
        visual.SetSprite(Assets::Load<Sprite>(spritePath));
        EXPECT_NE(visual.GetSprite(), nullptr) << spritePath;
        return visual;
    }

    /// The colour at a target pixel of the offscreen surface after the last frame.
    static Color PixelAt(const SdlRenderBackend& backend, int x, int y) {
        auto pixel = backend.ReadPixel(x, y);
        EXPECT_TRUE(pixel.has_value()) << "pixel " << x << ", " << y << " is outside the surface";
        return pixel.value_or(Color::Clear());
    }
};

/// Colours equal within one step of 8-bit rounding (or `tolerance`).
inline ::testing::AssertionResult SameColor(Color actual, Color expected, float tolerance = 2.5f / 255) {
    auto close = [tolerance](float a, float b) { return std::fabs(a - b) <= tolerance; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b) &&
        close(actual.a, expected.a))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "colour (" << actual.r << ", " << actual.g << ", " << actual.b << ", "
                                         << actual.a << ") is not (" << expected.r << ", " << expected.g << ", "
                                         << expected.b << ", " << expected.a << ")";
}

}  // namespace Engine::Testing
