#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "tests/support/EngineTest.h"

// Release builds compile assertions out: there these contracts go unchecked, and so do these tests.
#ifndef NDEBUG
namespace Engine {
namespace {

class TransformDeathTest : public Tarvolin::Testing::EngineTest {};

// A transform under its own descendant would make a cycle no walk of the hierarchy ends.
TEST_F(TransformDeathTest, ParentingUnderItsOwnDescendantStopsTheProgram) {
    Entity& top = Entity::Create("Top");
    Entity& child = Entity::Create("Child", &top.GetTransform());
    Entity& grandchild = Entity::Create("Grandchild", &child.GetTransform());
    EXPECT_DEATH(top.GetTransform().SetParent(&grandchild.GetTransform(), false),
                 "a transform cannot go under its own descendant");
}

}  // namespace
}  // namespace Engine
#endif
