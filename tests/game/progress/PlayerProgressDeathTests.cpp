#include <gtest/gtest.h>

#include "game/progress/PlayerProgress.h"
#include "tests/game/progress/ProgressTest.h"

// Release builds compile assertions out: there these contracts go unchecked, and so do these tests.
#ifndef NDEBUG
namespace Tarvolin::Testing {
namespace {

class PlayerProgressDeathTest : public ProgressTest {};

// Before Load there is no document to hand out: game code reaching for it that early runs out of order.
TEST_F(PlayerProgressDeathTest, ReachingTheProgressBeforeItIsLoadedStopsTheProgram) {
    ASSERT_FALSE(PlayerProgress::HasInstance());
    EXPECT_DEATH((void)PlayerProgress::Instance(), "PlayerProgress::Load has not run");
}

}  // namespace
}  // namespace Tarvolin::Testing
#endif
