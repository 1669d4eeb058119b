/*
 * Changes asset files on disk and checks what the running engine makes of them. Most tests write a
 * file, load it, write it again and then reload it, either by Assets::Reload, which returns a
 * result, or by LiveReload::ReloadFile, judged by its effects and the log. A reloaded record is a
 * new object while the old one lives on; a sprite keeps its object and changes inside it. Broken
 * content leaves the last good data in use. The last two tests use FolderWatcher alone: Start
 * comes before the writes and Poll collects them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/LiveReload.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/platform/FolderWatcher.h"
#include "engine/platform/Localization.h"
#include "engine/render/Sprite.h"
#include "tests/engine/platform/TemporaryFolder.h"
#include "tests/support/CaseName.h"
#include "tests/support/EngineTest.h"

namespace Tarvolin::Testing {
namespace {

struct ReloadedUnitStats {
    float health = 0;
    std::string name;
    void Reflect(Engine::Fields& f) {
        f.Field("health", health);
        f.Field("name", name);
    }
};

/// The engine booted with an assets folder of the test's own.
class LiveReloadTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Comes after the base SetUp so that this root is the one in force. GoogleTest builds a
        // new fixture for each test, so files do not carry over.
        Engine::Assets::SetRoot(folder.Path());
    }
    void Write(const std::string& file, const std::string& text) const {
        // An output stream does not create missing folders, so the parents must exist first.
        std::filesystem::create_directories((folder.Path() / file).parent_path());
        // The stream is a temporary and closes at the end of this statement, so the whole text is
        // written out before the caller goes on to reload.
        std::ofstream(folder.Path() / file, std::ios::binary | std::ios::trunc) << text;
    }
    // The root element gives a size only through its viewBox, and the tests expect that size as
    // the sprite's pixel size.
    static std::string Svg(int width, int height) {
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + std::to_string(width) + " " +
               std::to_string(height) + "\"><rect width=\"" + std::to_string(width) + "\" height=\"" +
               std::to_string(height) + "\" fill=\"#c33\"/></svg>";
    }
    Engine::Testing::TemporaryFolder folder;
};

TEST_F(LiveReloadTest, AReloadedRecordReachesNewHoldersWhileOldPointersStayValid) {
    Write("DataBanks/Stats.json", R"({"health": 10, "name": "old"})");
    Engine::AssetRef<ReloadedUnitStats> ref("DataBanks/Stats");
    std::shared_ptr<ReloadedUnitStats> before = ref.Get();
    ASSERT_TRUE(before);
    const ReloadedUnitStats* raw = before.get();
    before.reset();  // only the cache and the reference hold it now: a raw pointer must still not dangle

    Write("DataBanks/Stats.json", R"({"health": 25, "name": "new"})");
    // Reload takes the file's path with its extension, while Load and AssetRef name the record
    // without it.
    ASSERT_EQ(Engine::Assets::Reload("DataBanks/Stats.json"), Engine::Assets::EReloadResult::Reloaded);

    EXPECT_EQ(Engine::Assets::Load<ReloadedUnitStats>("DataBanks/Stats")->health, 25);
    EXPECT_EQ(ref.Get()->health, 25) << "a reference follows the reload";
    EXPECT_EQ(raw->health, 10) << "the replaced record lives on for what still points into it";
}

struct BrokenEdit {
    const char* name;
    const char* text;
    const char* named;  // what the one error names besides the file
};
class ABrokenEdit : public LiveReloadTest, public ::testing::WithParamInterface<BrokenEdit> {};

TEST_P(ABrokenEdit, KeepsTheLastGoodDataAndLogsOneErrorNamingTheFile) {
    Write("Parameters/Stats.json", R"({"health": 10, "name": "good"})");
    // Loads the good version first; without it there would be no last good data to fall back on.
    ASSERT_EQ(Engine::Assets::Load<ReloadedUnitStats>("Parameters/Stats")->health, 10);
    Write("Parameters/Stats.json", GetParam().text);
    // Drops earlier messages, so the count below covers only the reload and the load after it.
    ClearLog();

    EXPECT_EQ(Engine::Assets::Reload("Parameters/Stats.json"), Engine::Assets::EReloadResult::Failed);

    EXPECT_EQ(Engine::Assets::Load<ReloadedUnitStats>("Parameters/Stats")->health, 10);
    int errors = 0;
    // Counts errors from any source, so a second report of the same failure breaks the test, even
    // one logged by the later Load.
    for (const Engine::LogRecord& record : Logged())
        if (record.level == Engine::ELogLevel::Error) ++errors;
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Error, {"Parameters/Stats.json", "last good", GetParam().named}));
}

// The first text does not parse, the second parses but has a bad field, and the third is valid
// JSON that is no object. FromJsonText alone returns true for a bad field, yet a reload counts it
// as failed.
INSTANTIATE_TEST_SUITE_P(Cases, ABrokenEdit,
                         ::testing::Values(BrokenEdit{"cut off half-way", R"({"health": 2)", "Parameters/Stats.json"},
                                           BrokenEdit{"a field of the wrong type", R"({"health": "lots"})", "health"},
                                           BrokenEdit{"not an object", "[1, 2]", "Parameters/Stats.json"}),
                         ByName{});

TEST_F(LiveReloadTest, ASpriteIsReplacedInPlaceSoWhatShowsItChangesAtOnce) {
    Write("Sprites/Box.svg", Svg(200, 100));
    std::shared_ptr<Engine::Sprite> shown = Engine::Assets::Load<Engine::Sprite>("Sprites/Box.svg");
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->PixelSize().x, 200);

    Write("Sprites/Box.svg", Svg(50, 80));
    // The sprite is not loaded again after this, so the new size can reach the held pointer only
    // through the object itself.
    Engine::LiveReload::ReloadFile("Sprites/Box.svg");

    EXPECT_EQ(shown->PixelSize().x, 50) << "the object on screen holds the new picture";
    EXPECT_EQ(shown->PixelSize().y, 80);
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Info, {"reloaded Sprites/Box.svg"}));
}

TEST_F(LiveReloadTest, ASidecarChangeReloadsItsSprite) {
    Write("Sprites/Box.svg", Svg(200, 100));
    std::shared_ptr<Engine::Sprite> shown = Engine::Assets::Load<Engine::Sprite>("Sprites/Box.svg");
    ASSERT_TRUE(shown);
    // A sidecar is named after the whole sprite file name plus .json. None existed at the first
    // load, so this also covers one that is added later.
    Write("Sprites/Box.svg.json", R"({"pivot": [0, 1]})");

    Engine::LiveReload::ReloadFile("Sprites/Box.svg.json");

    EXPECT_EQ(shown->Pivot().x, 0);
    EXPECT_EQ(shown->Pivot().y, 1);
}

TEST_F(LiveReloadTest, APathLeavingTheFolderIsRefused) {
    // One path climbs out at once, one is absolute, and one starts inside but resolves to
    // ../x.svg.
    for (const char* path : {"../outside.json", "/etc/passwd", "Sprites/../../x.svg"}) {
        ClearLog();
        Engine::LiveReload::ReloadFile(path);
        // Checked before the direct Reload call, so the message must come from ReloadFile.
        EXPECT_TRUE(HasLog(Engine::ELogLevel::Error, {"refused"})) << path;
        EXPECT_EQ(Engine::Assets::Reload(path), Engine::Assets::EReloadResult::Refused) << path;
    }
}

TEST_F(LiveReloadTest, AChangedTableChangesTextsAndABrokenOneKeepsTheLastGood) {
    Write("Localization/en.json", R"({"hello": "Hello"})");
    Engine::Localization::Initialize(folder.Path() / "Localization", "en");
    // Taken after Initialize, so a difference later can come only from the reload. The test asks
    // that the number changes, not by how much.
    uint64_t revision = Engine::Localization::Revision();

    Write("Localization/en.json", R"({"hello": "Hi"})");
    Engine::LiveReload::ReloadFile("Localization/en.json");
    EXPECT_EQ(Engine::Localization::Get("hello"), "Hi");
    EXPECT_NE(Engine::Localization::Revision(), revision) << "texts on screen must notice";

    Write("Localization/en.json", R"({"hello": )");
    Engine::LiveReload::ReloadFile("Localization/en.json");
    // "Hi" came from a reload, so the last good table is the latest one that was read and not the
    // one loaded at the start.
    EXPECT_EQ(Engine::Localization::Get("hello"), "Hi");
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Error, {"Localization/en.json", "last good"}));
}

TEST_F(LiveReloadTest, TheWatcherReportsWrittenFilesRelativeToItsFolderOnce) {
    // Made before Start, so it is watched from the beginning; a folder added later is first taken
    // in by a Poll.
    std::filesystem::create_directories(folder.Path() / "DataBanks");
    Engine::FolderWatcher watcher;
    ASSERT_TRUE(watcher.Start(folder.Path()));
    Write("DataBanks/Units.json", "{}");
    Write("DataBanks/Units.json", "{ }");
    Write("Top.json", "{}");

    // The two writes to Units.json come back as one entry. The comparison is exact, so order
    // matters and an extra path fails it.
    EXPECT_EQ(watcher.Poll(), (std::vector<std::string>{"DataBanks/Units.json", "Top.json"}));
    EXPECT_TRUE(watcher.Poll().empty()) << "each change is reported once";
}

TEST_F(LiveReloadTest, TheWatcherFollowsNewFoldersButNeverALinkOutOfItsFolder) {
    Engine::Testing::TemporaryFolder outside;
    // The link is in place before Start, so the first scan already meets it and must not follow
    // it.
    std::filesystem::create_directory_symlink(outside.Path(), folder.Path() / "Linked");
    Engine::FolderWatcher watcher;
    ASSERT_TRUE(watcher.Start(folder.Path()));
    std::filesystem::create_directories(folder.Path() / "Sprites");
    (void)watcher.Poll();  // takes the new folder in
    Write("Sprites/New.svg", Svg(10, 10));
    std::ofstream(outside.Path() / "Secret.json") << "{}";

    // The exact list is what shows that Secret.json, written behind the link, went unreported.
    EXPECT_EQ(watcher.Poll(), (std::vector<std::string>{"Sprites/New.svg"}));
}

}  // namespace
}  // namespace Tarvolin::Testing
