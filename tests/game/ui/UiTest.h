#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/assets/JsonValue.h"
#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"
#include "engine/core/Scenes.h"
#include "engine/input/scripted/ScriptedInput.h"
#include "engine/platform/PreferenceStore.h"
#include "game/GameComponentTypes.h"
#include "game/progress/PlayerProgress.h"
#include "game/ui/UIController.h"
#include "tests/game/core/GameCoreTest.h"

namespace Tarvolin::Testing {

/// A game test with every game component type registered (the gameplay scene holds the match and its units'
/// templates as well as the interface), and ways to bring up the interface alone (the
/// first scene's canvas, controller and layers, without the start-up that would load the gameplay scene) or the
/// whole first scene.
class UiTest : public GameCoreTest {
protected:
    /// Seconds of real time in one frame of Frames().
    static constexpr float Frame = FrameTime;

    void SetUp() override {
        GameCoreTest::SetUp();
        GameComponentTypes::Register();
    }

    /// Copies the "UI" entity of Scenes/First.json into the first scene and returns its controller.
    UI::UIController& CreateUi() {
        std::optional<Engine::JsonValue> scene = Engine::Assets::ReadJson("Scenes/First.json");
        EXPECT_TRUE(scene);
        for (const Engine::JsonValue& entry : scene->Find("entities")->Items()) {
            const Engine::JsonValue* name = entry.Find("name");
            if (name && name->IsString() && name->AsString() == "UI") (void)Copy(entry);
        }
        UI::UIController* ui = UI::UIController::Instance();
        EXPECT_NE(ui, nullptr);
        return *ui;
    }

    /// Loads Scenes/First.json as the persistent first scene: start-up runs with the next frames.
    void LoadFirstScene() { ASSERT_TRUE(Engine::Scenes::LoadFirst("Scenes/First")); }
    /// Stores a saved document of a player past the first-match tutorial, for tests of what follows it (a new
    /// player goes straight into the tutorial match). Call before LoadFirstScene.
    static void MarkMatchTutorialComplete() {
        EXPECT_TRUE(Engine::PreferenceStore::Current().SetString(Progress::PlayerProgress::PrefsKey,
                                                                 R"({"isMatchTutorialComplete":true})"));
    }

    /// An entity built from an inline template, at the root of the active scene or under `parent`.
    static Engine::Entity& FromJson(std::string_view text, Engine::Transform* parent = nullptr) {
        std::string error;
        std::optional<Engine::JsonValue> document = Engine::JsonValue::Parse(text, error);
        EXPECT_TRUE(document) << error;
        return Copy(*document, parent);
    }

    /// Runs frames of real time (the fixed frame time) until `seconds` have passed, whatever the time scale.
    void RealSeconds(float seconds) { Frames(int(seconds / Frame + 0.5f)); }

    /// The screen point of a canvas point (canvas units from the canvas centre) on the headless 540 × 960 view.
    static Engine::Vector2 Screen(Engine::Vector2 canvasPoint) { return {270 + canvasPoint.x / 2, 480 + canvasPoint.y / 2}; }
    /// Presses at `from` and moves to `to` over `steps` frames, still held.
    void PressAndMove(Engine::Vector2 from, Engine::Vector2 to, int steps = 5) {
        Engine::ScriptedInput::Press(from.x, from.y);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            Engine::Vector2 at = from + (to - from) * (float(i) / float(steps));
            Engine::ScriptedInput::MoveTo(at.x, at.y);
            Frames(1);
        }
    }

private:
    static Engine::Entity& Copy(const Engine::JsonValue& object, Engine::Transform* parent = nullptr) {
        std::shared_ptr<Engine::Template> source = Engine::Template::FromJson(object, "test template");
        EXPECT_TRUE(source);
        return Engine::Templates::Copy(*source, parent);
    }
};

}  // namespace Tarvolin::Testing
