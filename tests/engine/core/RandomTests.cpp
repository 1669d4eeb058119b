/*
 * Checks the shared random generator in two ways: exact replay from a seed, and the bounds and
 * spread of many draws. All draws come from one global stream, so the order and number of calls
 * decide which values a test sees. The fixture seeds that stream with a fixed number before each
 * test, which makes the statistical checks give the same outcome on every run. Tests about seeding
 * then set their own seed on top.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

using namespace Engine;

namespace {
constexpr int Draws = 20000;

/// One of every kind of draw, so a sequence comparison covers all of them.
std::vector<float> MixedDraws() {
    // Fifty rounds of seven draws give 350 values. The integers are small enough for a float to
    // hold exactly, so comparing two runs loses nothing.
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) {
        out.push_back(float(Random::Range(0, 1000)));
        out.push_back(float(Random::RangeInclusive(-5, 5)));
        out.push_back(Random::Range(-2.f, 3.f));
        out.push_back(Random::Value());
        out.push_back(Random::InsideUnitCircle().x);
        out.push_back(Random::InsideUnitSphere().z);
        out.push_back(Random::OnUnitCircle().y);
    }
    return out;
}

class RandomTest : public testing::Test {
protected:
    void SetUp() override { Random::Seed(20240601); }
};
}  // namespace

TEST_F(RandomTest, SameSeedGivesTheSameSequence) {
    Random::Seed(77);
    std::vector<float> first = MixedDraws();
    Random::Seed(77);
    EXPECT_EQ(MixedDraws(), first);
    // A neighbouring seed must already lead to a different sequence.
    Random::Seed(78);
    EXPECT_NE(MixedDraws(), first);
}

TEST_F(RandomTest, SequenceForASeedIsFixedAcrossPlatformsAndBuilds) {
    // Recorded seeds replay only while these values hold; a change here breaks every logged seed. The values were
    // worked out from the published xoshiro256** and splitmix64 definitions, outside this code.
    Random::Seed(12345);
    std::array<int, 6> ints{};
    // The six integers are the first draws after seeding, and the two float checks below continue
    // the same stream. An extra draw anywhere in between would shift the values after it.
    for (int& v : ints) v = Random::Range(0, 1000000);
    EXPECT_EQ(ints, (std::array<int, 6>{743808, 130045, 963334, 48340, 555182, 10678}));
    // Hexadecimal literals state the float bit for bit, about 0.1598 here and -4.084 below, so
    // exact comparison is meant.
    EXPECT_EQ(Random::Value(), 0x1.473952p-3f);
    EXPECT_EQ(Random::Range(-10.f, 10.f), -0x1.055ecap+2f);
}

TEST_F(RandomTest, CurrentSeedReportsTheSeedInUse) {
    // This seed needs 48 bits, so cutting it to 32 would be noticed.
    Random::Seed(0xDEADBEEFCAFEull);
    EXPECT_EQ(Random::CurrentSeed(), 0xDEADBEEFCAFEull);
}

TEST_F(RandomTest, SeedFromEntropyLogsItsSeedAndThatSeedReplaysTheRun) {
    std::vector<std::string> messages;
    int sink = Log::AddSink([&](const LogRecord& r) {
        // Messages from other sources are left out, so the count below is about the generator
        // alone.
        if (r.source == "Random") messages.push_back(r.message);
    });
    Log::SetStandardErrorEnabled(false);
    uint64_t seed = Random::SeedFromEntropy();
    Log::SetStandardErrorEnabled(true);
    Log::RemoveSink(sink);
    EXPECT_EQ(Random::CurrentSeed(), seed);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(std::to_string(seed)), std::string::npos) << messages[0];

    // No number is drawn between seeding and this run, so it starts where the replay will start.
    std::vector<float> run = MixedDraws();
    Random::Seed(seed);
    EXPECT_EQ(MixedDraws(), run);
}

TEST_F(RandomTest, IntegerRangesStayInBoundsAndReachBothEnds) {
    // Range leaves out its upper end, so (0, 10) reaches 9 at most. When the ends are equal or
    // reversed it returns the first argument: (7, 3) gives 7. RangeInclusive accepts either order,
    // so (6, 1) covers 1 to 6.
    const struct {
        int a, b;
        bool inclusive;
        int lowest, highest;  // the draws must cover exactly [lowest, highest]
    } cases[] = {
        {0, 10, false, 0, 9},       {-5, 5, false, -5, 4},     {-10, -3, false, -10, -4},  {5, 6, false, 5, 5},
        {5, 5, false, 5, 5},        {7, 3, false, 7, 7},       {1, 6, true, 1, 6},         {6, 1, true, 1, 6},
        {-3, -1, true, -3, -1},     {4, 4, true, 4, 4},        {-1, -4, true, -4, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.inclusive ? "RangeInclusive(" : "Range(") << c.a << ", " << c.b << ")");
        // Starting from the opposite limits lets the first draw set both. The widest case has ten
        // values, so each comes up about 2000 times in 20000 draws and missing an end is
        // practically impossible.
        int seenLow = INT_MAX, seenHigh = INT_MIN;
        for (int i = 0; i < Draws; ++i) {
            int v = c.inclusive ? Random::RangeInclusive(c.a, c.b) : Random::Range(c.a, c.b);
            seenLow = std::min(seenLow, v);
            seenHigh = std::max(seenHigh, v);
        }
        EXPECT_EQ(seenLow, c.lowest);
        EXPECT_EQ(seenHigh, c.highest);
    }
}

TEST_F(RandomTest, IntegerRangesSpanningTheWholeIntTypeStayInBounds) {
    for (int i = 0; i < Draws; ++i) {
        // The distance between these ends is 2^32 - 1, which does not fit in an int.
        EXPECT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
        (void)Random::RangeInclusive(INT_MIN, INT_MAX);  // a span of 2^32 must neither overflow nor hang
        EXPECT_GE(Random::Range(INT_MAX - 1, INT_MAX), INT_MAX - 1);
    }
}

TEST_F(RandomTest, IntegerDrawsAreEvenlySpread) {
    std::array<int, 7> counts{};
    constexpr int Total = 70000;
    for (int i = 0; i < Total; ++i) ++counts[size_t(Random::Range(0, 7))];
    // 10000 draws are expected per value, and a deviation of 500 is accepted.
    for (int count : counts) EXPECT_NEAR(count, Total / 7, Total / 7 / 20);  // within 5%
}

TEST_F(RandomTest, FloatRangesStayInBoundsInEitherOrder) {
    const struct {
        // The upper end is allowed here, unlike with integers. The span from -3.4e38 to 3.4e38 is
        // larger than a float can hold, and the last pair are neighbouring floats with nothing in
        // between.
        float a, b;
    } cases[] = {{0, 1}, {-3, 5}, {5, -3}, {-10, -2}, {2.5f, 2.5f}, {-1e30f, 1e30f}, {-3.4e38f, 3.4e38f}, {1, 1.0000001f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "Range(" << c.a << ", " << c.b << ")");
        float low = std::min(c.a, c.b), high = std::max(c.a, c.b);
        for (int i = 0; i < Draws; ++i) {
            float v = Random::Range(c.a, c.b);
            ASSERT_GE(v, low);
            ASSERT_LE(v, high);
        }
    }
}

TEST_F(RandomTest, ValueCoversTheUnitInterval) {
    float lowest = 1, highest = 0;
    double sum = 0;
    for (int i = 0; i < Draws; ++i) {
        float v = Random::Value();
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        sum += v;
    }
    // About 20 of the 20000 draws should fall within 0.001 of each end.
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
    EXPECT_NEAR(sum / Draws, 0.5, 0.01);
}

TEST_F(RandomTest, UnitShapesKeepTheirPointsInsideOrOnTheShape) {
    double farHalf = 0;  // share of disc points beyond radius sqrt(1/2), which is half the disc's area
    for (int i = 0; i < Draws; ++i) {
        Vector2 inCircle = Random::InsideUnitCircle();
        ASSERT_LE(inCircle.SquaredLength(), 1.f);
        // The squared length is compared, so 0.5 stands for radius sqrt(1/2). Picking the radius
        // uniformly would put only about 29% of the points out there instead of half.
        if (inCircle.SquaredLength() > 0.5f) ++farHalf;
        ASSERT_LE(Random::InsideUnitSphere().Length(), 1.f);
        ASSERT_NEAR(Random::OnUnitCircle().Length(), 1.f, 1e-6f);
    }
    EXPECT_NEAR(farHalf / Draws, 0.5, 0.02);
}

TEST_F(RandomTest, OnUnitCircleCoversEveryDirection) {
    std::array<int, 8> octants{};
    for (int i = 0; i < Draws; ++i) {
        Vector2 d = Random::OnUnitCircle();
        // Adding 180 moves the angle to 0..360, and dividing by 45 gives the octant: straight up
        // is 90, then 270, then 6. An angle of exactly 360 would give 8, which the remainder folds
        // back to 0.
        int octant = int(std::floor((Math::Atan2Deg(d.y, d.x) + 180.f) / 45.f)) % 8;
        ++octants[size_t(octant)];
    }
    for (int count : octants) EXPECT_NEAR(count, Draws / 8, Draws / 8 / 10);
}
