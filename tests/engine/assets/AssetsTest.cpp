/*
 * Checks the asset cache: what Load returns for good, missing, broken and refused paths, what it
 * logs, and how long an asset stays in memory. Some tests read the shared test assets; others
 * point Assets at a scratch folder with SetRoot and write the files they need there. Sharing is
 * tested by comparing the returned pointers, and release by watching weak pointers, which do not
 * keep an asset alive themselves.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/Template.h"
#include "engine/render/Sprite.h"
#include "tests/engine/assets/AssetsTestSupport.h"
#include "tests/engine/platform/TemporaryFolder.h"

namespace Tarvolin::Testing {
namespace {
using namespace Engine;

// The defaults differ from the values in the test files, so a record that was never filled cannot
// pass for a loaded one.
struct BattleParameters {
    int level = 1;
    std::string label;
    void Reflect(Fields& f) {
        f.Field("level", level);
        f.Field("label", label);
    }
};

struct TestClip {
    std::string text;
};

/// An empty assets folder of the test's own, removed afterwards.
class ScratchFolder {
public:
    void Write(const std::string& file, const std::string& text) const {
        std::filesystem::create_directories((Path() / file).parent_path());
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before a test loads it.
        std::ofstream(Path() / file) << text;
    }
    [[nodiscard]] const std::filesystem::path& Path() const { return folder.Path(); }

private:
    Engine::Testing::TemporaryFolder folder;
};

class AssetsCacheTest : public AssetsTest {};

TEST_F(AssetsCacheTest, LoadsAJsonRecordOnceByItsPathWithoutExtension) {
    auto first = Assets::Load<BattleParameters>("Parameters/Battle");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->level, 5);
    EXPECT_EQ(first->label, "battle");
    EXPECT_EQ(Assets::Load<BattleParameters>("Parameters/Battle"), first);
    EXPECT_NE(Assets::Load<BattleParameters>("Parameters/Battle.json"), nullptr);
}

TEST_F(AssetsCacheTest, ReturnsNullWithoutAMessageForAnAssetCachedAsAnotherType) {
    ASSERT_NE(Assets::Load<Template>("Templates/Arrow"), nullptr);
    // Drops what the first load may have logged, so that the check below sees only the load with
    // the wrong type.
    ClearLog();
    EXPECT_EQ(Assets::Load<BattleParameters>("Templates/Arrow"), nullptr);
    EXPECT_TRUE(Logged().empty());
}

// A missing file is not remembered as missing: once it has been written, the same path loads
// without any reset of the cache.
TEST_F(AssetsCacheTest, LooksAgainForAMissingAssetOnTheNextLoad) {
    ScratchFolder folder;
    Assets::SetRoot(folder.Path());
    EXPECT_EQ(Assets::Load<BattleParameters>("Parameters/Late"), nullptr);
    EXPECT_TRUE(HasLog(ELogLevel::Error, {"Parameters/Late", "not found"}));

    folder.Write("Parameters/Late.json", R"({"level": 8})");
    auto late = Assets::Load<BattleParameters>("Parameters/Late");
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->level, 8);
}

TEST_F(AssetsCacheTest, RefusesPathsThatLeaveTheAssetsFolder) {
    // Covers a step upwards at the start and in the middle, an absolute path, a backslash and an
    // empty path. Two dots inside a file name, as in a..b.svg further down, are allowed.
    for (const char* path : {"../assets/Scenes/First", "/etc/passwd", "Templates/../../secret", "Templates\\Unit", ""}) {
        SCOPED_TRACE(path);
        // Without this, the error logged for one path would satisfy the check for the next.
        ClearLog();
        EXPECT_FALSE(Assets::IsSafePath(path));
        EXPECT_EQ(Assets::Load<BattleParameters>(path), nullptr);
        EXPECT_TRUE(HasLog(ELogLevel::Error, {"refused asset path"}));
    }
    EXPECT_TRUE(Assets::IsSafePath("Templates/Units/Archer"));
    EXPECT_TRUE(Assets::IsSafePath("Sprites/a..b.svg"));
}

TEST_F(AssetsCacheTest, ReleasesOnlyTheAssetsNobodyElseHolds) {
    // Only a weak pointer is kept, so after this line the cache alone holds the record.
    std::weak_ptr<BattleParameters> released = Assets::Load<BattleParameters>("Parameters/Battle");
    auto held = Assets::Load<Template>("Templates/Arrow");
    Assets::ReleaseUnused();
    EXPECT_TRUE(released.expired());
    EXPECT_EQ(Assets::Load<Template>("Templates/Arrow"), held);
}

TEST_F(AssetsCacheTest, ReleasesABaseTemplateOnlyOnceTheTemplatesBuiltOnItAreGone) {
    std::weak_ptr<Template> base = Assets::Load<Template>("Templates/Unit");
    // The derived template keeps its base alive, though the test itself holds only a weak pointer
    // to the base.
    auto derived = Assets::Load<Template>("Templates/Archer");
    Assets::ReleaseUnused();
    EXPECT_FALSE(base.expired());
    derived.reset();
    // This single call must free both: the base becomes unused only when the derived template is
    // dropped.
    Assets::ReleaseUnused();
    EXPECT_TRUE(base.expired());
}

TEST_F(AssetsCacheTest, ReadsOtherFileTypesThroughTheLoaderRegisteredForTheType) {
    ScratchFolder folder;
    folder.Write("Sounds/beep.txt", "beep");
    Assets::SetRoot(folder.Path());
    std::vector<std::filesystem::path> asked;
    // Extensions may be given with or without the dot. Only a .txt file exists, so the loader must
    // be called once, with that file, and never for a .wav.
    Assets::RegisterLoader<TestClip>({"wav", ".txt"}, [&](const std::filesystem::path& file) {
        asked.push_back(file);
        std::ifstream in(file);
        auto clip = std::make_shared<TestClip>();
        in >> clip->text;
        return clip;
    });
    auto clip = Assets::Load<TestClip>("Sounds/beep");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->text, "beep");
    EXPECT_EQ(asked, (std::vector<std::filesystem::path>{folder.Path() / "Sounds/beep.txt"}));
    EXPECT_EQ(Assets::Load<TestClip>("Sounds/beep"), clip);
}

// Unlike a missing file, one that is there but cannot be read is reported a single time. Both a
// JSON record and a picture are tried, as they are read in different ways.
TEST_F(AssetsCacheTest, ReportsAFileThatFailsToLoadOnceHoweverOftenItIsAskedFor) {
    ScratchFolder folder;
    folder.Write("Parameters/Bad.json", R"({"level": )");
    folder.Write("Sprites/Bad.png", "not a picture");
    Assets::SetRoot(folder.Path());
    for (int use = 0; use < 3; ++use) {
        EXPECT_EQ(Assets::Load<BattleParameters>("Parameters/Bad"), nullptr);
        EXPECT_EQ(Assets::Load<Sprite>("Sprites/Bad.png"), nullptr);
    }
    for (const char* file : {"Parameters/Bad.json", "Sprites/Bad.png"}) {
        size_t reports = 0;
        // Counts records of every level, so a repeat logged as a mere warning would fail the test
        // too.
        for (auto& record : Logged()) reports += record.message.find(file) != std::string::npos;
        EXPECT_EQ(reports, 1u) << file;
    }
}

TEST_F(AssetsCacheTest, ReportsTheFileAndPlaceOfBrokenJson) {
    ScratchFolder folder;
    // The stray word stands on the third line of the text, which is the line the error must name.
    folder.Write("Parameters/Bad.json", "{\n  \"level\": 3,\n  oops\n}");
    Assets::SetRoot(folder.Path());
    EXPECT_EQ(Assets::Load<BattleParameters>("Parameters/Bad"), nullptr);
    EXPECT_TRUE(HasLog(ELogLevel::Error, {"Parameters/Bad.json", "line 3"}));
}

}  // namespace
}  // namespace Tarvolin::Testing
