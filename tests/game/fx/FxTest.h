#pragma once
#include <string>
#include <string_view>

#include "engine/core/Entity.h"
#include "engine/core/Scenes.h"
#include "game/fx/VFXManager.h"
#include "tests/game/ui/UiTest.h"

namespace Tarvolin::Testing {

/// A game test with the effects' types registered (through UiTest) and a VFXManager at the scene's root.
class FxTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        manager = FromJson(R"({"name": "VFXManager", "components": [{"type": "VFXManager"}]})").Find<VFXManager>();
        ASSERT_NE(manager, nullptr);
    }

    /// The root entity of the active scene named `name`, or null.
    static Engine::Entity* RootNamed(std::string_view name) {
        for (Engine::Entity* root : Engine::Scenes::Current().Roots())
            if (root->Name() == name) return root;
        return nullptr;
    }

    VFXManager* manager = nullptr;
};

}  // namespace Tarvolin::Testing
