#pragma once
#include <memory>
#include <string>

#include "engine/core/Entity.h"
#include "engine/input/scripted/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"
#include "game/combat/SpawnBox.h"
#include "game/core/Configs/CardConfig.h"
#include "game/match/Level.h"
#include "game/match/RoundController.h"
#include "game/match/UnitsSpawner.h"
#include "tests/game/core/TestAssets.h"
#include "tests/game/ui/UiTest.h"

namespace Tarvolin::Testing {

/// The interface of the first scene beside a bare battlefield: the gameplay camera (half-height 10, at z -10), a
/// round controller, a level to place buildings on, a spawner, and whatever placement area a test adds.
class BattleScreenTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ui = &CreateUi();
        Engine::Entity& eye = Engine::Entity::Create("Main Camera");
        eye.GetTransform().SetPosition({0, 0, -10});
        camera = &eye.Add<Engine::Camera>();
        camera->SetSize(10);
        Engine::Entity::Create("RoundController").Add<Flow::RoundController>();
        Engine::Entity::Create("UnitsSpawner").Add<Gameplay::UnitsSpawner>();
        Engine::Entity::Create("Level").Add<Gameplay::Level>();
    }

    /// A card record as a bank would hold it; kept alive by the test.
    std::shared_ptr<Meta::Cards::CardConfig> MakeCard(const std::string& type, int unitID, int unitsCount) {
        auto card = std::make_shared<Meta::Cards::CardConfig>();
        ReadInto(*card, R"({"id": 90, "cardName": {"id": "battle.test_card"}, "cardType": ")" + type +
                            R"(", "unitID": {"id": )" + std::to_string(unitID) +
                            R"(}, "unitsCount": )" + std::to_string(unitsCount) + "}");
        return card;
    }

    /// A placement area: a sensor box of `size` centred on `center` (world units).
    static Gameplay::Buildings::SpawnBox& MakeSpawnBox(Engine::Vector2 center, Engine::Vector2 size) {
        Engine::Entity& entity = Engine::Entity::Create("SpawnBox");
        entity.GetTransform().SetPosition({center.x, center.y, 0});
        auto& box = entity.Add<Engine::BoxCollider>();
        box.SetSize(size);
        box.SetSensor(true);
        return entity.Add<Gameplay::Buildings::SpawnBox>();
    }

    [[nodiscard]] static Engine::Vector2 CentreOf(const Engine::Entity& element) {
        return Engine::UiRect::Of(element)->ScreenBounds().Center();
    }
    [[nodiscard]] Engine::Vector2 ScreenOf(Engine::Vector2 world) const {
        Engine::Vector3 screen = camera->WorldToScreenPoint({world.x, world.y, 0});
        return {screen.x, screen.y};
    }
    /// A press and release over the element.
    void Tap(Engine::Vector2 screen) {
        Engine::ScriptedInput::MoveTo(screen.x, screen.y);
        Engine::ScriptedInput::Press(screen.x, screen.y);
        Frames(1);
        Engine::ScriptedInput::Release();
        Frames(1);
    }

    /// Every error logged so far, one a line, for failure messages.
    [[nodiscard]] std::string Errors() const {
        std::string errors;
        for (const Engine::LogRecord& record : Logged())
            if (record.level == Engine::ELogLevel::Error) errors += record.source + ": " + record.message + "\n";
        return errors;
    }

    UI::UIController* ui = nullptr;
    Engine::Camera* camera = nullptr;
};

}  // namespace Tarvolin::Testing
