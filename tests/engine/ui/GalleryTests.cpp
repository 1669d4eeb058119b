/*
 * Boots the engine for real with the source assets, loads the gallery scene and checks its widgets
 * through the paths, taps and pixels a player would meet. The fixture leaves `root` pointing at
 * the scene's canvas, and `Find` and `CentreOf` resolve their paths from there, so both depend on
 * SetUp having succeeded. A tap goes in as scripted input and takes effect as frames run; its
 * result is then read back from component state or from the rendered picture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Boot.h"
#include "engine/core/Entity.h"
#include "engine/core/Scenes.h"
#include "engine/input/scripted/ScriptedInput.h"
#include "engine/render/Renderer.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PageCarousel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "tests/engine/platform/TemporaryFolder.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {
/// The developer scene, drawn offscreen at the default 540 × 960.
class Gallery : public Tarvolin::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Ends what the base SetUp started, so that Boot begins afresh with these options. The
        // fixed language and seed keep the run the same each time.
        Shutdown();
        BootOptions options;
        options.assetsRoot = TARVOLIN_SOURCE_ASSETS;
        options.language = "en";
        options.seed = 1;
        options.screenshot = true;
        ASSERT_TRUE(Boot(options));
        ASSERT_NE(Scenes::LoadNow("Scenes/UIGallery"), nullptr);
        Frames(2);
        // The canvas is picked by entity name among all root canvases, so renaming it in the scene
        // makes the assert below fail.
        for (Canvas* canvas : Canvas::Roots())
            if (canvas->GetEntity().Name() == "Gallery") root = &canvas->GetTransform();
        ASSERT_NE(root, nullptr);
    }
    template <typename T>
    T& Find(const std::string& path) {
        Transform* found = root->FindChild(path);
        EXPECT_NE(found, nullptr) << path;
        T* component = found ? found->GetEntity().Find<T>() : nullptr;
        EXPECT_NE(component, nullptr) << path;
        return *component;
    }
    /// The screen point at the centre of the element at `path`.
    Vector2 CentreOf(const std::string& path) {
        const UiRect& rect = Find<UiRect>(path);
        return rect.LocalToScreen(rect.LaidOutRect().Center());
    }
    [[nodiscard]] Color Pixel(int x, int y) const {
        // The cast to a reference throws if the active backend is not the SDL one. A pixel that
        // cannot be read comes back as the clear colour.
        return dynamic_cast<SdlRenderBackend&>(Renderer::Backend()).ReadPixel(x, y).value_or(Color::Clear());
    }
    void Tap(Vector2 screen) {
        ScriptedInput::Press(screen.x, screen.y);
        // The frame between press and release lets the press be handled on its own; the one after
        // the release lets the click take effect before the caller checks anything.
        Frames(1);
        ScriptedInput::Release();
        Frames(1);
    }
    Transform* root = nullptr;
};
}  // namespace

TEST_F(Gallery, LoadsEveryWidgetWithoutAComplaint) {
    // Covers what was logged during boot and scene loading too, so a warning from either fails the
    // test.
    for (auto& record : Logged())
        EXPECT_LT(record.level, ELogLevel::Warning) << record.source << ": " << record.message;
    Find<Button>("Screen/Buttons/TintButton");
    Find<Toggle>("Screen/Toggles/Toggle1");
    Find<Slider>("Screen/Slider");
    Find<TextInput>("Screen/NameField");
    EXPECT_GT(Find<ScrollView>("Screen/List").Content()->Height(), 1000.f) << "the list's content fits its rows";
    EXPECT_EQ(Find<PageCarousel>("Screen/Carousel").PageCount(), 3);
    EXPECT_EQ(Find<UiGroup>("Popup").Opacity(), 0) << "the popup starts closed";
    EXPECT_FALSE(Find<UiGroup>("Popup").BlocksPointer()) << "and lets the pointer through to the screen";
}

TEST_F(Gallery, ThePopupOpensAndClosesAndTheCarouselTurnsThroughAuthoredBindings) {
    // Sampled before the popup opens, as the baseline for both later comparisons: at least 0.2
    // darker in red while open, and within 0.02 of it once closed.
    Color clear = Pixel(270, 100);  // the title area
    Tap(CentreOf("Screen/OpenPopup"));
    EXPECT_EQ(Find<UiGroup>("Popup").Opacity(), 1);
    EXPECT_GT(clear.r, Pixel(270, 100).r + 0.2f) << "the popup's dim covers the screen";
    Tap(CentreOf("Popup/Window/Close"));
    EXPECT_EQ(Find<UiGroup>("Popup").Opacity(), 0);
    EXPECT_NEAR(Pixel(270, 100).r, clear.r, 0.02f) << "the screen shows undimmed again";

    // Screen y runs up, so a point 770 pixels below the top is at 960 - 770 = 190.
    Tap({475, 960 - 770});  // the carousel's next button
    Seconds(1);
    EXPECT_EQ(Find<PageCarousel>("Screen/Carousel").CurrentPage(), 1);
    Testing::TemporaryFolder folder;
    std::filesystem::path shot = folder.Path() / "gallery.png";
    ASSERT_TRUE(Renderer::SaveScreenshotPng(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}
