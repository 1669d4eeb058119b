/*
 * Tests how the scripted player decides: its own random numbers, its memory of the units it has
 * taken, and the two policies that pick from a list of choices. A policy gets the choices, the
 * memory and the random source, and returns the index of its pick. The random policy must spread
 * its picks evenly, while the greedy one weighs cards by what the memory says is held and draws
 * only between equals. Fixed seeds make the outcomes repeatable.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/autoplay/AutoplayParameters.h"
#include "game/autoplay/GreedyPolicy.h"
#include "game/autoplay/PlayerMemory.h"
#include "game/autoplay/PlayerRandom.h"
#include "game/autoplay/RandomPolicy.h"
#include "tests/support/CaseName.h"

using namespace Tarvolin::Autoplay;
using Tarvolin::Meta::Cards::ECardType;

namespace {
// The tests only need two ids that differ.
constexpr int Archer = 11;
constexpr int Knight = 12;

// Doubler and upgrade cards leave the count at 0, since their worth depends on the units already
// held.
Choice Card(std::string name, ECardType type, int unitID, int unitsCount = 0) {
    return {EGesture::Tap, {}, std::nullopt, CardFace{type, unitID, unitsCount}, std::move(name)};
}
Choice Button(std::string name) { return {EGesture::Tap, {}, std::nullopt, std::nullopt, std::move(name)}; }

// A new generator for each call, so the draws depend on the seed alone. With 1000 values and 50
// draws, two seeds will hardly give the same list by chance.
std::vector<int> Draws(uint64_t seed, int count) {
    PlayerRandom random(seed);
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) draws.push_back(random.Index(1000));
    return draws;
}
}  // namespace

TEST(PlayerRandom, TheSameSeedGivesTheSameDrawsAndAnotherSeedOthers) {
    EXPECT_EQ(Draws(1, 50), Draws(1, 50));
    EXPECT_NE(Draws(1, 50), Draws(2, 50));
}

TEST(PlayerRandom, DrawingLeavesTheGamesOwnStreamWhereItWas) {
    Engine::Random::Seed(7);
    int untouched = Engine::Random::Range(0, 1'000'000);
    Engine::Random::Seed(7);
    // Seeded like the engine's generator. If the two shared a stream, the hundred draws would move
    // it and the next engine value would differ from the one noted above.
    PlayerRandom player(7);
    for (int i = 0; i < 100; ++i) (void)player.Index(10);
    EXPECT_EQ(Engine::Random::Range(0, 1'000'000), untouched);
}

TEST(PlayerRandom, IndexStaysInRangeAndReachesEveryValue) {
    PlayerRandom random(3);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        int index = random.Index(4);
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 4);
        seen.insert(index);
    }
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(random.Index(0), 0) << "nothing to choose from";
}

TEST(RandomPolicy, PicksEveryChoiceAboutEquallyOften) {
    std::vector<Choice> choices{Button("A"), Button("B"), Button("C")};
    RandomPolicy policy;
    PlayerMemory memory;
    PlayerRandom random(5);
    int counts[3] = {};
    for (int i = 0; i < 3000; ++i) ++counts[policy.Choose(choices, memory, random)];
    // 3000 picks over three choices make 1000 each. The spread by chance is about 26, so 150
    // leaves ample room while still catching a biased pick.
    for (int count : counts) EXPECT_NEAR(count, 1000, 150);
}

TEST(PlayerMemory, SpawnCardsAddUnitsAndDoublersDoubleTheKind) {
    PlayerMemory memory;
    memory.Took({ECardType::UnitSpawn, Archer, 3});
    memory.Took({ECardType::UnitSpawn, Archer, 2});
    memory.Took({ECardType::UnitDoubler, Archer, 0});
    memory.Took({ECardType::UnitDoubler, Knight, 0});
    // 3 + 2 = 5 archers, doubled to 10.
    EXPECT_EQ(memory.UnitsOf(Archer), 10);
    EXPECT_EQ(memory.UnitsOf(Knight), 0) << "doubling nothing gives nothing";
    memory.Forget();
    EXPECT_EQ(memory.UnitsOf(Archer), 0);
}

namespace {
struct GreedyCase {
    std::string name;
    std::vector<Choice> choices;
    int heldArchers;
    std::string expected;
};

class GreedyChoice : public ::testing::TestWithParam<GreedyCase> {};

// In the cases with two cards the expected one stands second, so always taking the first would
// fail. A doubler with 8 archers held is worth more than 3 new knights, and an upgrade with 6 held
// more than 2 new knights. An upgrade for knights loses even to a single new knight, because the 8
// units held are archers.
const GreedyCase GreedyCases[] = {
    {"spawn card with most units",
     {Card("Two", ECardType::UnitSpawn, Archer, 2), Card("Five", ECardType::UnitSpawn, Knight, 5)},
     0,
     "Five"},
    {"doubler of a kind held many over a spawn card",
     {Card("Spawn", ECardType::UnitSpawn, Knight, 3), Card("Double", ECardType::UnitDoubler, Archer)},
     8,
     "Double"},
    {"upgrade of a kind not held loses to a spawn card",
     {Card("Upgrade", ECardType::UnitUpgrade, Knight), Card("Spawn", ECardType::UnitSpawn, Knight, 1)},
     8,
     "Spawn"},
    {"upgrade of a kind held many over a spawn card",
     {Card("Spawn", ECardType::UnitSpawn, Knight, 2), Card("Upgrade", ECardType::UnitUpgrade, Archer)},
     6,
     "Upgrade"},
    {"a lone button", {Button("Play")}, 0, "Play"},
};
}  // namespace

TEST_P(GreedyChoice, TakesWhatItPrefers) {
    AutoplayParameters parameters;  // the code's defaults, not the authored preferences
    GreedyPolicy policy(parameters);
    PlayerMemory memory;
    // The held archers reach the memory as one spawn card, the way they would in play.
    if (GetParam().heldArchers) memory.Took({ECardType::UnitSpawn, Archer, GetParam().heldArchers});
    PlayerRandom random(1);
    const auto& choices = GetParam().choices;
    EXPECT_EQ(choices[policy.Choose(choices, memory, random)].name, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, GreedyChoice, ::testing::ValuesIn(GreedyCases), Tarvolin::Testing::ByName{});

TEST(GreedyPolicy, BreaksEqualScoresByDrawSoBothAreTaken) {
    AutoplayParameters parameters;
    GreedyPolicy policy(parameters);
    PlayerMemory memory;
    std::vector<Choice> choices{Card("A", ECardType::UnitSpawn, Archer, 3), Card("B", ECardType::UnitSpawn, Knight, 3),
                                Card("Small", ECardType::UnitSpawn, Knight, 1)};
    PlayerRandom random(9);
    std::set<std::string> taken;
    // The generator carries on between picks, so the tie falls both ways over 50 tries. Small
    // offers 1 unit against 3 and must never be drawn.
    for (int i = 0; i < 50; ++i) taken.insert(choices[policy.Choose(choices, memory, random)].name);
    EXPECT_EQ(taken, (std::set<std::string>{"A", "B"}));
}
