#pragma once
// Shared set-up of the interface tests: an overlay canvas on the headless 540 × 960 view (scale 0.5, so a canvas
// unit is half a screen pixel), elements made in code, and a scripted pointer.
#include <string>

#include "engine/core/Entity.h"
#include "engine/input/scripted/ScriptedInput.h"
#include "engine/render/Renderer.h"
#include "engine/render/null/NullRenderBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "tests/support/EngineTest.h"

namespace Engine::Testing {

class UiTest : public Tarvolin::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = &Entity::Create("Canvas").Add<Canvas>();
    }

    [[nodiscard]] Transform& Root() const { return canvas->GetTransform(); }

    /// An image of `size` canvas units whose centre sits `centre` from its parent's centre.
    Image& Box(const std::string& name, Vector2 centre, Vector2 size, Transform* parent = nullptr) {
        Image& image = Image::Create(parent ? *parent : Root(), size, nullptr, Color::White(), name);
        image.GetRect().SetOffset(centre);
        return image;
    }

    /// The screen point of a canvas point (canvas units from the canvas centre) on the 540 × 960 view.
    static Vector2 Screen(Vector2 canvasPoint) { return {270 + canvasPoint.x / 2, 480 + canvasPoint.y / 2}; }
    /// The screen point at the centre of a laid-out element.
    static Vector2 CentreOf(const UiRect& rect) { return rect.LocalToScreen(rect.LaidOutRect().Center()); }

    /// A press and a release one frame apart at a screen point.
    void Tap(Vector2 screen) {
        ScriptedInput::Press(screen.x, screen.y);
        Frames(1);
        ScriptedInput::Release();
        Frames(1);
    }
    /// Presses at `from`, moves to `to` over `steps` frames while held, and lifts (unless `release` is false).
    void Drag(Vector2 from, Vector2 to, int steps = 5, bool release = true) {
        ScriptedInput::Press(from.x, from.y);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            Vector2 at = from + (to - from) * (float(i) / float(steps));
            ScriptedInput::MoveTo(at.x, at.y);
            Frames(1);
        }
        if (!release) return;
        ScriptedInput::Release();
        Frames(1);
    }

    [[nodiscard]] NullRenderBackend& Null() const {
        auto* backend = dynamic_cast<NullRenderBackend*>(&Renderer::Backend());
        EXPECT_NE(backend, nullptr) << "the test expected the null backend";
        return *backend;
    }

    Canvas* canvas = nullptr;
};

}  // namespace Engine::Testing
