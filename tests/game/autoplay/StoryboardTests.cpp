/*
 * Checks how Storyboard names its pictures, prepares its folder and decides when the next picture
 * is due. The tests that touch the disk work in a temporary folder which is emptied before and
 * removed after each of them. Opening either yields a board or fills in an error text, and a board
 * is then driven by asking IsDue and calling Advance after each picture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/autoplay/Storyboard.h"

using Tarvolin::Autoplay::Storyboard;

namespace {
class StoryboardFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's own name is part of the path, so different tests can run at the same time
        // without sharing a folder.
        root = std::filesystem::temp_directory_path() /
               ("tarvolin-storyboard-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what a run that broke off before TearDown may have left behind.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    std::filesystem::path root;
};
}  // namespace

TEST(StoryboardNames, SortInTheOrderOfTheirTimes) {
    // Names are compared as text, where an unpadded 10 would come before 2. Six digits before the
    // point keep 86399 in line as well.
    std::vector<double> times{0, 2, 9.5, 10, 98, 100, 1234.5, 86399};
    std::vector<std::string> names;
    for (double t : times) names.push_back(Storyboard::FileName(t));
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(Storyboard::FileName(2), "frame_000002.0s.png");
}

TEST_F(StoryboardFolder, MakesAMissingFolderAndNamesPicturesInIt) {
    std::string error;
    auto board = Storyboard::Open(root / "run" / "pictures", 2, error);
    ASSERT_TRUE(board) << error;
    EXPECT_TRUE(std::filesystem::is_directory(root / "run" / "pictures"));
    EXPECT_EQ(board->NextFile(), root / "run" / "pictures" / "frame_000000.0s.png");
}

TEST_F(StoryboardFolder, RefusesAFileWhereTheFolderShouldBe) {
    std::ofstream(root / "taken") << "not a folder";
    std::string error;
    EXPECT_FALSE(Storyboard::Open(root / "taken", 2, error));
    EXPECT_NE(error.find("taken"), std::string::npos) << error;
}

TEST_F(StoryboardFolder, RefusesAPeriodThatIsNotAboveZero) {
    // NaN is in the list because every ordered comparison with it is false, so a plain test for
    // "zero or less" would let it through.
    for (double every : {0.0, -1.0, std::nan("")}) {
        std::string error;
        EXPECT_FALSE(Storyboard::Open(root, every, error)) << every;
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(StoryboardFolder, IsDueOncePerPeriodEvenWhenAFrameSpansSeveral) {
    std::string error;
    auto board = Storyboard::Open(root, 2, error);
    ASSERT_TRUE(board);
    std::vector<double> taken;
    // Frames of 0.5 s, then a sped-up stretch of 5 s frames.
    for (double t : {0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 8.0, 13.0, 13.5}) {
        if (!board->IsDue(t)) continue;
        taken.push_back(t);
        board->Advance(t);
    }
    // The first frame is due at once. The next picture comes at 2.0, only 1.5 s later, so due
    // times follow multiples of the period and not the last picture. The jump from 3.0 to 8.0
    // passes 4, 6 and 8 but yields one picture.
    EXPECT_EQ(taken, (std::vector<double>{0.5, 2.0, 8.0, 13.0}));
}
