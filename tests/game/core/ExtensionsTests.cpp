/*
 * Exercises the shared helpers for random picks, shuffling, ranges, iteration, conversions and
 * child entities. Random behaviour is pinned in two ways: rules that must hold on every draw are
 * checked over many draws, and proportions are checked within a tolerance. Only the shuffle test
 * seeds the generator, because it compares two runs. The weighted tests share one counting helper,
 * which turns repeated draws into wins per index.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "game/core/Extensions.h"
#include "game/core/IntRange.h"
#include "tests/game/core/GameCoreTest.h"

using Tarvolin::Extensions;

namespace {
class ExtensionsTest : public Tarvolin::Testing::GameCoreTest {};

/// How often each index wins in `draws` weighted draws over four elements.
std::array<int, 4> CountWins(std::vector<int> weights, int draws) {
    // Each item equals its own index, so the value that was won can be used directly as the index
    // into `wins`.
    std::vector<int> items{0, 1, 2, 3};
    std::array<int, 4> wins{};
    // A draw that gives null is skipped instead of counted, so the wins add up to `draws` only
    // when every draw gave an element.
    for (int i = 0; i < draws; ++i)
        if (const int* won = Extensions::GetRandom(items, weights)) ++wins[*won];
    return wins;
}
}  // namespace

TEST_F(ExtensionsTest, WeightedGetRandomNeverPicksAnElementWithoutPositiveWeight) {
    // Fewer weights than elements: the elements without one never win either.
    for (const std::vector<int>& weights : {std::vector<int>{0, 5, 0, 0}, {-3, 0, 7, -1}, {1, 1}, {2, -2, 0}}) {
        auto wins = CountWins(weights, 500);
        for (size_t i = 0; i < 4; ++i) {
            // The size check has to come first: for {1, 1} there is no weight to read at indices 2
            // and 3.
            bool canWin = i < weights.size() && weights[i] > 0;
            EXPECT_TRUE(canWin || wins[i] == 0) << "index " << i << " won " << wins[i];
        }
        // Shows that no draw came back null, since a null draw would leave the total below 500.
        EXPECT_EQ(wins[0] + wins[1] + wins[2] + wins[3], 500);
    }
}

TEST_F(ExtensionsTest, WeightedGetRandomFollowsTheWeights) {
    // The weights add up to 4, so 4000 draws should give about 4000 * 1/4 = 1000 and 4000 * 3/4 =
    // 3000 wins. The standard deviation is about 27, so a tolerance of 120 leaves chance failures
    // very rare without fixing a seed.
    auto wins = CountWins({1, 0, 3, 0}, 4000);
    EXPECT_NEAR(wins[0], 1000, 120);
    EXPECT_NEAR(wins[2], 3000, 120);
}

TEST_F(ExtensionsTest, WeightedGetRandomReturnsNoneAndLogsWhenNoWeightIsPositive) {
    std::vector<int> items{10, 20};
    for (std::vector<int> weights : {std::vector<int>{0, 0}, std::vector<int>{-1, -5}, std::vector<int>{}}) {
        // Without this, the warning from the previous weights would satisfy the log check for the
        // next ones.
        ClearLog();
        EXPECT_EQ(Extensions::GetRandom(items, weights), nullptr);
        EXPECT_TRUE(HasLog(Engine::ELogLevel::Warning, {"no positive weight"}));
    }
}

TEST_F(ExtensionsTest, GetRandomOfAnEmptyListIsNone) {
    std::vector<int> empty;
    EXPECT_EQ(Extensions::GetRandom(empty), nullptr);
    std::vector<int> one{7};
    ASSERT_NE(Extensions::GetRandom(one), nullptr);
    EXPECT_EQ(*Extensions::GetRandom(one), 7);
}

TEST_F(ExtensionsTest, ShuffleKeepsEveryElementAndTheSameSeedGivesTheSameOrder) {
    std::vector<int> original{1, 2, 3, 4, 5, 6, 7, 8};
    Engine::Random::Seed(7);
    auto first = original;
    Extensions::Shuffle(first);
    // The generator is put back to the same state and the second shuffle starts from the same
    // input, so equal results depend on the seed alone.
    Engine::Random::Seed(7);
    auto second = original;
    Extensions::Shuffle(second);
    EXPECT_EQ(first, second);
    // Guards against a shuffle that does nothing, which would pass the other checks.
    EXPECT_NE(first, original);
    // Sorting comes last because it destroys the shuffled order. `original` is ascending, so
    // equality afterwards means no element was lost or doubled.
    std::ranges::sort(first);
    EXPECT_EQ(first, original);
}

TEST_F(ExtensionsTest, RangesAuthoredBackwardsDrawBetweenTheirBounds) {
    Tarvolin::IntRange backwards{9, 4};
    Tarvolin::IntRange single{5, 5};
    for (int i = 0; i < 200; ++i) {
        // Both bounds are allowed results: {9, 4} may give 4, 9 or anything between, and {5, 5}
        // can give only 5.
        int drawn = backwards.GetRandom();
        EXPECT_TRUE(drawn >= 4 && drawn <= 9) << drawn;
        EXPECT_EQ(single.GetRandom(), 5);
        float value = Extensions::GetRandom(Engine::Vector2{3.f, -1.f});
        EXPECT_TRUE(value >= -1.f && value <= 3.f) << value;
    }
}

TEST_F(ExtensionsTest, RollIsCertainAtOneAndImpossibleBelowZero) {
    for (int i = 0; i < 200; ++i) {
        EXPECT_TRUE(Extensions::Roll(1.f));
        EXPECT_FALSE(Extensions::Roll(-0.01f));
    }
}

TEST_F(ExtensionsTest, ForEachVisitsInOrderAndIgnoresAnEmptyAction) {
    std::vector<int> items{3, 1, 2};
    std::vector<int> seen;
    Extensions::ForEach(items, [&](int& v) { seen.push_back(v); });
    EXPECT_EQ(seen, items);
    // Calling an empty std::function throws; calling a null function pointer would end the test program.
    EXPECT_NO_THROW(Extensions::ForEach(items, std::function<void(int&)>()));
    void (*none)(int&) = nullptr;
    Extensions::ForEach(items, none);
}

TEST_F(ExtensionsTest, ConversionsFollowTheirDefinitions) {
    EXPECT_EQ(Extensions::XY(Engine::Vector3{1, 2, 3}), (Engine::Vector3{1, 2, 0}));
    EXPECT_EQ(Extensions::XZ(Engine::Vector3{1, 2, 3}), (Engine::Vector3{1, 0, 3}));
    // The angle is in degrees and turns from +x towards +y, so (1, 0) becomes (0, 1). The
    // comparison is approximate because the float cosine of 90 degrees is not exactly zero.
    Engine::Vector2 turned = Extensions::Rotate({1, 0}, 90);
    EXPECT_NEAR(turned.x, 0, 1e-5);
    EXPECT_NEAR(turned.y, 1, 1e-5);
    EXPECT_EQ(Extensions::SetAlpha(Engine::Color(0.1f, 0.2f, 0.3f, 1), 0.5f), Engine::Color(0.1f, 0.2f, 0.3f, 0.5f));
    EXPECT_EQ(Extensions::ToStringWithDot(1.5f), "1.5");
    EXPECT_EQ(Extensions::ToStringWithDot(-0.25f), "-0.25");
    // The fraction is dropped, not rounded: 25.7 gives 25. The float nearest to 0.29 lies slightly
    // below it, so cutting off the exact product would give 28; the next check pins 29 for that
    // case.
    EXPECT_EQ(Extensions::ToPercentages(0.257f), "25");
    EXPECT_EQ(Extensions::ToPercentages(0.29f), "29");
    EXPECT_EQ(Extensions::ToPercentages(1.f), "100");
}

TEST_F(ExtensionsTest, GetAllChildsListsTheDirectChildrenAndRemoveAllChildsDestroysThemAtFrameEnd) {
    Engine::Entity& parent = Engine::Entity::Create("Parent");
    Engine::Entity& a = Engine::Entity::Create("A", &parent.GetTransform());
    Engine::Entity& b = Engine::Entity::Create("B", &parent.GetTransform());
    Engine::Entity::Create("Grandchild", &a.GetTransform());
    // The grandchild hangs under `a`, so it must be absent, and the children are expected in the
    // order they were created.
    EXPECT_EQ(Extensions::GetAllChilds(parent), (std::vector<Engine::Entity*>{&a, &b}));
    // A Ref can be asked whether its entity still exists. The plain reference `a` must not be used
    // once the frame below has run.
    Engine::Ref<Engine::Entity> refA = &a;
    Extensions::RemoveAllChilds(parent);
    EXPECT_TRUE(refA) << "destroying is deferred to the end of the frame";
    Frames(1);
    EXPECT_FALSE(refA);
    EXPECT_TRUE(Extensions::GetAllChilds(parent).empty());
}
