#pragma once
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/ui/Text.h"
#include "game/core/Global.h"
#include "game/leagues/LeaguesManager.h"
#include "game/progress/LeagueMemberInfo.h"
#include "game/progress/LeaguesData.h"
#include "game/progress/PlayerProgress.h"
#include "tests/game/ui/UiTest.h"

namespace Tarvolin::Testing {

/// The interface of the first scene over a new player's document in the authored league, whose members a test may
/// replace with its own.
class LeaguesWindowTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ui = &CreateUi();
        Progress::PlayerProgress::Load();
        Global::LeaguesManager().Initialize();
    }
    void TearDown() override {
        Progress::PlayerProgress::ClearInstance();
        UiTest::TearDown();
    }

    [[nodiscard]] static Leagues::LeaguesManager& Leagues() { return Global::LeaguesManager(); }

    /// `count` members named "M1", "M2", ... with points 10 × (count - i) for the i-th (0-based), highest first.
    static void SetMembers(int count) {
        std::vector<Leagues::LeagueMemberInfo> members;
        for (int i = 0; i < count; ++i) members.emplace_back("M" + std::to_string(i + 1), 10 * (count - i), 0);
        Progress::PlayerProgress::Instance().LeaguesData().SetMembers(std::move(members));
    }

    /// Whether some text below `root` reads `value`.
    static bool ShowsText(const Engine::Entity& root, const std::string& value) {
        for (const Engine::Text* text : root.FindAllBelow<Engine::Text>())
            if (text->GetText() == value) return true;
        return false;
    }
    /// The element at `path` below `root`'s entity is active in the hierarchy.
    static bool IsShown(const Engine::Component& root, const char* path) {
        Engine::Transform* found = root.GetTransform().FindChild(path);
        EXPECT_NE(found, nullptr) << path;
        return found && found->GetEntity().IsActiveInTree();
    }

    UI::UIController* ui = nullptr;
};

}  // namespace Tarvolin::Testing
