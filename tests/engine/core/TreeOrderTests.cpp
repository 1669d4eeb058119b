// TreeOrder answers in the order a walk of the scene visits components, whatever order they were made in.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/core/Scenes.h"
#include "engine/core/TreeOrder.h"
#include "tests/support/CaseName.h"
#include "tests/support/EngineTest.h"

namespace {

struct OrderMark : Engine::Component {};

struct ReorderCase {
    std::string name;
    std::string moved;  // the entity brought to the front of its siblings after the tree is built
};

class TreeOrderTest : public Tarvolin::Testing::EngineTest, public testing::WithParamInterface<ReorderCase> {};

/// Every mark in the order a walk of the active scene's roots visits them.
std::vector<OrderMark*> WalkedMarks() {
    std::vector<OrderMark*> marks;
    for (Engine::Entity* root : Engine::Scenes::Current().Roots())
        for (OrderMark* mark : root->FindAllBelow<OrderMark>(true)) marks.push_back(mark);
    return marks;
}

TEST_P(TreeOrderTest, SortsAsTheWalkVisits) {
    // Root1 [mark] { Inner [mark, mark] { Leaf [mark] }, Side [mark] }, Root2 [mark] { Tail [mark] }
    Engine::Entity& root1 = Engine::Entity::Create("Root1");
    Engine::Entity& inner = Engine::Entity::Create("Inner", &root1.GetTransform());
    Engine::Entity& leaf = Engine::Entity::Create("Leaf", &inner.GetTransform());
    Engine::Entity& side = Engine::Entity::Create("Side", &root1.GetTransform());
    Engine::Entity& root2 = Engine::Entity::Create("Root2");
    Engine::Entity& tail = Engine::Entity::Create("Tail", &root2.GetTransform());
    // Made leaf first, so that the order of making differs from the tree's.
    for (Engine::Entity* entity : {&tail, &leaf, &side, &inner, &root2, &inner, &root1}) entity->Add<OrderMark>();
    for (Engine::Entity* entity : {&root1, &inner, &leaf, &side, &root2, &tail})
        if (entity->Name() == GetParam().moved) entity->GetTransform().SetAsFirstSibling();

    std::vector<OrderMark*> walked = WalkedMarks();
    ASSERT_EQ(walked.size(), 7u);
    std::vector<OrderMark*> sorted = walked;
    std::reverse(sorted.begin(), sorted.end());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const OrderMark* a, const OrderMark* b) { return Engine::TreeOrder::Before(*a, *b); });
    EXPECT_EQ(sorted, walked);
    for (OrderMark* mark : walked) EXPECT_FALSE(Engine::TreeOrder::Before(*mark, *mark)) << "strict: never before itself";
}

const ReorderCase ReorderCases[] = {
    {"as built", ""},
    {"a later child moved first", "Side"},
    {"a later root moved first", "Root2"},
};
INSTANTIATE_TEST_SUITE_P(Trees, TreeOrderTest, testing::ValuesIn(ReorderCases), Tarvolin::Testing::ByName{});

}  // namespace
