/*
 * Checks that the Global accessors answer for the moment of the call: null before the first scene
 * is loaded, the live services after it, and null for the GameController once its entity is
 * destroyed and a frame has run.
 */
#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "game/core/Global.h"
#include "game/flow/GameController.h"
#include "game/ui/UIController.h"
#include "tests/game/ui/UiTest.h"

namespace Tarvolin::UI {

class GlobalScreenAccessors : public Testing::UiTest {};

TEST_F(GlobalScreenAccessors, ReadTheFirstScenesServicesAtTheMomentOfTheCall) {
    EXPECT_EQ(Global::GameController(), nullptr);
    EXPECT_EQ(Global::UIController(), nullptr);
    LoadFirstScene();
    ASSERT_NE(Global::GameController(), nullptr);
    ASSERT_NE(Global::UIController(), nullptr);
    EXPECT_EQ(Global::UIController(), UIController::Instance());
    Engine::Destroy(&Global::GameController()->GetEntity());
    Frames(1);
    EXPECT_EQ(Global::GameController(), nullptr) << "a destroyed service reads as none, never stale";
}

}  // namespace Tarvolin::UI
