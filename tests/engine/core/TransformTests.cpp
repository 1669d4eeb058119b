/*
 * Checks how local values, parents and sibling order combine into the world pose of a transform.
 * Most tests build a small hierarchy, change one thing and compare the result with coordinates
 * worked out by hand. The parameterised part reads a world position, changes one link of a
 * three-level chain and reads it again, so a value kept from the first read would be caught. The
 * last test covers the version number, which moves only when a value really changes.
 */
#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "tests/support/CaseName.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {
class TransformTest : public Tarvolin::Testing::EngineTest {};

// Compares per component, with room for the float error that sines and cosines bring in.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}
}  // namespace

TEST_F(TransformTest, ChildWorldPositionFollowsParentRotationScaleAndMirror) {
    Entity& parent = Entity::Create("P");
    parent.GetTransform().SetLocalPosition({1, 2, 0});
    parent.GetTransform().SetLocalRotation(90);
    parent.GetTransform().SetLocalScale({2, 2, 1});
    Entity& child = Entity::Create("C", &parent.GetTransform());
    child.GetTransform().SetLocalPosition({1, 0, 0});
    // Scale applies first, then rotation, then translation: (1, 0) doubles to (2, 0), turns to (0,
    // 2) and moves by (1, 2) to (1, 4).
    ExpectNear(child.GetTransform().Position(), {1, 4, 0});
    EXPECT_FLOAT_EQ(child.GetTransform().Rotation(), 90);

    parent.GetTransform().SetLocalRotation(0);
    parent.GetTransform().SetLocalScale({-1, 1, 1});
    // The mirror turns the local (1, 0) into (-1, 0), and the parent's (1, 2) brings it to (0, 2).
    // The negative sign must also survive in the world scale.
    ExpectNear(child.GetTransform().Position(), {0, 2, 0});
    EXPECT_FLOAT_EQ(child.GetTransform().LossyScale().x, -1);
}

TEST_F(TransformTest, LocalAndWorldPointConversionsAreInverse) {
    Entity& parent = Entity::Create("P");
    parent.GetTransform().SetLocalPosition({3, -1, 0});
    parent.GetTransform().SetLocalRotation(30);
    // Uneven scale with a mirror makes the order of steps matter: the inverse has to undo them in
    // reverse, or the point does not come back.
    parent.GetTransform().SetLocalScale({-1.5f, 0.5f, 1});
    Vector3 p{0.7f, -2.2f, 0};
    ExpectNear(parent.GetTransform().InverseTransformPoint(parent.GetTransform().TransformPoint(p)), p);
}

TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalValuesAsAsked) {
    Entity& a = Entity::Create("A");
    a.GetTransform().SetLocalPosition({5, 0, 0});
    a.GetTransform().SetLocalRotation(45);
    Entity& b = Entity::Create("B");
    b.GetTransform().SetLocalPosition({1, 1, 0});
    // With true, the world pose stays and the local values are recomputed, so the rotation still
    // reads 0 under a parent turned by 45 degrees.
    b.GetTransform().SetParent(&a.GetTransform(), true);
    ExpectNear(b.GetTransform().Position(), {1, 1, 0});
    EXPECT_NEAR(b.GetTransform().Rotation(), 0, 1e-4f);
    b.GetTransform().SetParent(nullptr, true);
    ExpectNear(b.GetTransform().Position(), {1, 1, 0});

    Entity& c = Entity::Create("C");
    c.GetTransform().SetLocalPosition({1, 0, 0});
    // With false, the local values stay and the world pose follows the new parent.
    c.GetTransform().SetParent(&a.GetTransform(), false);
    ExpectNear(c.GetTransform().LocalPosition(), {1, 0, 0});
}

TEST_F(TransformTest, SiblingOrderCanBeChanged) {
    Entity& parent = Entity::Create("P");
    Entity& a = Entity::Create("a", &parent.GetTransform());
    Entity& b = Entity::Create("b", &parent.GetTransform());
    Entity& c = Entity::Create("c", &parent.GetTransform());
    // Starting from a, b, c, this gives c, a, b, and moving a to the end gives c, b, a.
    c.GetTransform().SetAsFirstSibling();
    a.GetTransform().SetAsLastSibling();
    EXPECT_EQ(parent.GetTransform().GetChild(0), &c.GetTransform());
    EXPECT_EQ(parent.GetTransform().GetChild(1), &b.GetTransform());
    EXPECT_EQ(a.GetTransform().SiblingIndex(), 2u);
}

TEST_F(TransformTest, AxesFollowWorldRotation) {
    Entity& e = Entity::Create("E");
    e.GetTransform().SetRotation(90);
    // A quarter turn counter-clockwise takes right to where up was, and up to the left.
    ExpectNear(e.GetTransform().Right(), {0, 1, 0});
    ExpectNear(e.GetTransform().Up(), {-1, 0, 0});
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivates) {
    Entity& parent = Entity::Create("P");
    parent.Activate(false);
    Entity& e = Entity::Create("E");
    e.GetTransform().SetParent(&parent.GetTransform());
    // The entity itself was never switched off; the inactive parent alone makes it inactive in the
    // tree.
    EXPECT_FALSE(e.IsActiveInTree());
}

namespace {
struct ChainChange {
    const char* name;
    int level;  // 0: the root, 1: the middle, 2: the leaf whose position is read
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*change)(Transform&);
    Vector3 expected;  // the leaf's world position after the change
};

// Root at (1, 0), middle 1 to its right, leaf 1 above the middle: the leaf starts at (2, 1).
class TransformChainTest : public TransformTest, public ::testing::WithParamInterface<ChainChange> {};
}  // namespace

TEST_P(TransformChainTest, AWorldPositionReadBeforeAChangeAnywhereUpTheChainFollowsIt) {
    Entity& root = Entity::Create("Root");
    Entity& middle = Entity::Create("Middle", &root.GetTransform());
    Entity& leaf = Entity::Create("Leaf", &middle.GetTransform());
    root.GetTransform().SetLocalPosition({1, 0, 0});
    middle.GetTransform().SetLocalPosition({1, 0, 0});
    leaf.GetTransform().SetLocalPosition({0, 1, 0});
    // This read matters beyond checking the start: it gives a stored world position the chance to
    // exist before the change.
    ExpectNear(leaf.GetTransform().Position(), {2, 1, 0});
    Entity* chain[] = {&root, &middle, &leaf};
    GetParam().change(chain[GetParam().level]->GetTransform());
    ExpectNear(leaf.GetTransform().Position(), GetParam().expected);
}

// In "RootTurns" the leaf's offset from the root, (1, 1), turns to (-1, 1) and lands at (0, 1). In
// "MiddleLeavesTheRoot" the middle keeps its local (1, 0), now as a world position, so the leaf
// ends at (1, 1). The last case sets an equal value and must leave the leaf in place.
INSTANTIATE_TEST_SUITE_P(
    Changes, TransformChainTest,
    ::testing::Values(
        ChainChange{"RootMoves", 0, [](Transform& t) { t.SetLocalPosition({0, 5, 0}); }, {1, 6, 0}},
        ChainChange{"RootTurns", 0, [](Transform& t) { t.SetLocalRotation(90); }, {0, 1, 0}},
        ChainChange{"MiddleTurns", 1, [](Transform& t) { t.SetLocalRotation(180); }, {2, -1, 0}},
        ChainChange{"MiddleScales", 1, [](Transform& t) { t.SetLocalScale({1, 3, 1}); }, {2, 3, 0}},
        ChainChange{"LeafMoves", 2, [](Transform& t) { t.SetLocalPosition({-1, 0, 0}); }, {1, 0, 0}},
        ChainChange{"MiddleLeavesTheRoot", 1, [](Transform& t) { t.SetParent(nullptr, false); }, {1, 1, 0}},
        ChainChange{"RootSetToWhatItHas", 0, [](Transform& t) { t.SetLocalPosition({1, 0, 0}); }, {2, 1, 0}}),
    Tarvolin::Testing::ByName{});

TEST_F(TransformTest, SettingTheValuesItHasLeavesTheVersionAndAChangeMovesIt) {
    Transform& t = Entity::Create("T").GetTransform();
    t.SetLocalPosition({1, 2, 3});
    t.SetLocalRotation(45);
    t.SetLocalScale({-1, 2, 1});
    // Read after the first round of setters, so only the repeated, equal values lie between the
    // two readings.
    uint64_t before = t.Version();
    t.SetLocalPosition({1, 2, 3});
    t.SetLocalRotation(45);
    t.SetLocalScale({-1, 2, 1});
    EXPECT_EQ(t.Version(), before);
    t.SetLocalScale({1, 2, 1});
    // Flipping the sign of one scale component is enough of a change. Only growth is checked, not
    // by how much.
    EXPECT_GT(t.Version(), before);
}
