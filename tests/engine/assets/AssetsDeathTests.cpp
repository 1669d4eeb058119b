#include <gtest/gtest.h>

#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Fields.h"
#include "engine/assets/JsonValue.h"
#include "engine/assets/SceneFile.h"
#include "engine/core/Scenes.h"
#include "tests/engine/assets/AssetsTestSupport.h"

// Release builds compile assertions out: there these contracts go unchecked, and so do these tests.
#ifndef NDEBUG
namespace Tarvolin::Testing {
namespace {
using namespace Engine;

class SceneFileDeathTest : public AssetsTest {};

// New root entities go to the current scene; reading into any other would fill the wrong one.
TEST_F(SceneFileDeathTest, ReadingIntoASceneThatIsNotCurrentStopsTheProgram) {
    Scene* arena = Scenes::LoadNow("Scenes/Arena");
    ASSERT_NE(arena, nullptr);
    Scenes::SetCurrent(Scenes::First());
    EXPECT_DEATH((void)SceneFile::Read(*arena, "Scenes/Arena"), "Scenes makes the scene being read active");
}

struct FieldListedTwice {
    int level = 1;
    int bonus = 2;
    void Reflect(Fields& f) {
        f.Field("level", level);
        f.Field("level", bonus);
    }
};

// Written twice, one of the two values would be lost on the next read of the saved text.
TEST(JsonValueDeathTest, WritingARecordThatListsAFieldTwiceStopsTheProgram) {
    JsonValue written;
    EXPECT_DEATH(Fields::Write(FieldListedTwice{}, written), "the key is already there");
}

class ComponentTypesDeathTest : public AssetsTest {};

// A template naming the type would otherwise build whichever component registered first.
TEST_F(ComponentTypesDeathTest, OneNameForTwoTypesStopsTheProgram) {
    EXPECT_DEATH(ComponentTypes::Register<TestMover>("TestHealth"), "this name is registered for another type");
}

TEST_F(ComponentTypesDeathTest, OneTypeUnderTwoNamesStopsTheProgram) {
    EXPECT_DEATH(ComponentTypes::Register<TestHealth>("Health"), "this type is registered under another name");
}

}  // namespace
}  // namespace Tarvolin::Testing
#endif
