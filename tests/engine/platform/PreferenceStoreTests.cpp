#include <signal.h>
#include <sys/resource.h>

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/platform/DataFolder.h"
#include "engine/platform/FilePreferenceStore.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/PreferenceStore.h"
#include "tests/engine/platform/LogCapture.h"
#include "tests/engine/platform/TemporaryFolder.h"
#include "tests/support/CaseName.h"

namespace Engine {
namespace {
namespace fs = std::filesystem;
using Testing::LogCapture;
using Testing::TemporaryFolder;

std::string ReadFile(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    std::ofstream stream(path, std::ios::binary);
    stream << bytes;
}

std::vector<std::string> FileNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

struct KeyCase {
    std::string name;
    std::string key;
    bool valid;
};

class PreferenceKeyRule : public testing::TestWithParam<KeyCase> {};

TEST_P(PreferenceKeyRule, AcceptsOnlyShortPlainAsciiNames) {
    EXPECT_EQ(PreferenceStore::IsValidKey(GetParam().key), GetParam().valid) << '"' << GetParam().key << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PreferenceKeyRule,
    testing::Values(KeyCase{"Word", "volume", true}, KeyCase{"OneLetter", "a", true},
                    KeyCase{"DashUnderscoreDot", "Level-3_best.time", true}, KeyCase{"EndingInDot", "ends.", true},
                    KeyCase{"TwoDotsInside", "a..b", true}, KeyCase{"HundredLetters", std::string(100, 'k'), true},
                    KeyCase{"Empty", "", false}, KeyCase{"HundredAndOneLetters", std::string(101, 'k'), false},
                    KeyCase{"StartingWithDot", ".hidden", false}, KeyCase{"Dot", ".", false},
                    KeyCase{"TwoDots", "..", false}, KeyCase{"ParentFolder", "../x", false},
                    KeyCase{"Slash", "a/b", false}, KeyCase{"AbsolutePath", "/abs", false},
                    KeyCase{"Backslash", "a\\b", false}, KeyCase{"Space", "with space", false},
                    KeyCase{"Tab", "tab\t", false}, KeyCase{"NulByte", std::string("nul\0x", 5), false},
                    KeyCase{"Cyrillic", "ключ", false}, KeyCase{"AccentedLetter", "caf\xc3\xa9", false},
                    KeyCase{"Tilde", "~home", false}, KeyCase{"Colon", "a:b", false}),
    Tarvolin::Testing::ByName{});

// Puts the data folder in a fresh temporary folder for the test.
class FilePreferences : public testing::Test {
protected:
    void SetUp() override { DataFolder::SetOverride(root.Path() / "data"); }
    void TearDown() override { DataFolder::ClearOverride(); }

    [[nodiscard]] fs::path Prefs() const { return root.Path() / "data" / "prefs"; }

    TemporaryFolder root;
    FilePreferenceStore store;
};

enum class EStoreKind { File, Memory };

class EveryPreferenceStore : public FilePreferences, public testing::WithParamInterface<EStoreKind> {
protected:
    void SetUp() override {
        FilePreferences::SetUp();
        if (GetParam() == EStoreKind::File) {
            tested = std::make_unique<FilePreferenceStore>();
        } else {
            tested = std::make_unique<MemoryPreferenceStore>();
        }
    }

    std::unique_ptr<PreferenceStore> tested;
};

TEST_P(EveryPreferenceStore, ReadsBackWhatWasWrittenAndForgetsWhatWasDeleted) {
    PreferenceStore& prefs = *tested;
    LogCapture log;
    EXPECT_EQ(prefs.GetString("volume"), std::nullopt);
    EXPECT_FALSE(prefs.HasKey("volume"));

    EXPECT_TRUE(prefs.SetString("volume", "0.5"));
    EXPECT_TRUE(prefs.SetString("name", "Ильдар"));
    EXPECT_EQ(prefs.GetString("volume"), "0.5");
    EXPECT_EQ(prefs.GetString("name"), "Ильдар");
    EXPECT_TRUE(prefs.HasKey("volume"));
    EXPECT_EQ(prefs.Keys(), (std::vector<std::string>{"name", "volume"}));

    EXPECT_TRUE(prefs.SetString("volume", "1"));
    EXPECT_EQ(prefs.GetString("volume"), "1");

    EXPECT_TRUE(prefs.DeleteKey("volume"));
    EXPECT_FALSE(prefs.DeleteKey("volume"));
    EXPECT_EQ(prefs.GetString("volume"), std::nullopt);
    EXPECT_FALSE(prefs.HasKey("volume"));
    EXPECT_EQ(prefs.Keys(), (std::vector<std::string>{"name"}));
    EXPECT_EQ(log.Count(ELogLevel::Error), 0);
}

TEST_P(EveryPreferenceStore, KeepsEveryByteOfAValue) {
    std::string large(1 << 20, 'x');
    for (size_t i = 0; i < large.size(); i += 4093) large[i] = static_cast<char>(i % 256);
    for (const std::string& value : {std::string(), std::string("line\nnul\0end", 12), large}) {
        ASSERT_TRUE(tested->SetString("blob", value));
        EXPECT_EQ(tested->GetString("blob"), value);
    }
}

TEST_P(EveryPreferenceStore, RefusesAnInvalidKeyInEveryOperationAndNamesIt) {
    PreferenceStore& prefs = *tested;
    LogCapture log;
    EXPECT_FALSE(prefs.SetString("../escape", "v"));
    EXPECT_EQ(prefs.GetString("../escape"), std::nullopt);
    EXPECT_FALSE(prefs.HasKey("../escape"));
    EXPECT_FALSE(prefs.DeleteKey("../escape"));
    EXPECT_EQ(log.Count(ELogLevel::Error, {"\"../escape\""}), 4);
    EXPECT_TRUE(prefs.Keys().empty());
    EXPECT_FALSE(fs::exists(root.Path() / "data")) << "a refused key must never reach the disk";
}

INSTANTIATE_TEST_SUITE_P(Stores, EveryPreferenceStore, testing::Values(EStoreKind::File, EStoreKind::Memory),
                         [](const auto& info) { return info.param == EStoreKind::File ? "File" : "Memory"; });

TEST_F(FilePreferences, RefusedKeysAreLoggedAsOnePrintableLine) {
    LogCapture log;
    EXPECT_FALSE(store.SetString("bad\nkey\"\xff", "v"));
    ASSERT_EQ(log.Records().size(), 1u);
    EXPECT_NE(log.Records()[0].message.find(R"("bad\x0akey\"\xff")"), std::string::npos) << log.Records()[0].message;
}

TEST_F(FilePreferences, KeepsEachValueInAFileNamedAfterItsKeyAndLeavesNoTemporaryFiles) {
    ASSERT_TRUE(store.SetString("volume", "0.5"));
    ASSERT_TRUE(store.SetString("volume", "0.75"));
    ASSERT_TRUE(store.SetString("lang", "ru"));
    EXPECT_EQ(ReadFile(Prefs() / "volume"), "0.75");
    EXPECT_EQ(FileNames(Prefs()), (std::vector<std::string>{"lang", "volume"}));
}

TEST_F(FilePreferences, CreatesTheDataFolderAndItsParentsOnFirstWrite) {
    DataFolder::SetOverride(root.Path() / "not" / "yet" / "there");
    ASSERT_TRUE(store.SetString("volume", "1"));
    EXPECT_EQ(ReadFile(root.Path() / "not" / "yet" / "there" / "prefs" / "volume"), "1");
}

TEST_F(FilePreferences, ReadsNothingQuietlyBeforeAnythingWasWritten) {
    LogCapture log;
    EXPECT_EQ(store.GetString("volume"), std::nullopt);
    EXPECT_FALSE(store.HasKey("volume"));
    EXPECT_FALSE(store.DeleteKey("volume"));
    EXPECT_TRUE(store.Keys().empty());
    EXPECT_TRUE(log.Records().empty());
}

TEST_F(FilePreferences, IgnoresTemporaryFilesLeftByACrash) {
    ASSERT_TRUE(store.SetString("volume", "0.5"));
    WriteFile(Prefs() / ".volume.tmp.4242.0", "0.");
    WriteFile(Prefs() / ".lost.tmp.4242.1", "half");
    LogCapture log;
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"volume"}));
    EXPECT_EQ(store.GetString("volume"), "0.5");
    EXPECT_FALSE(store.HasKey("lost"));
    EXPECT_EQ(store.GetString("lost"), std::nullopt);
    ASSERT_TRUE(store.SetString("volume", "1"));
    EXPECT_EQ(store.GetString("volume"), "1");
    EXPECT_TRUE(log.Records().empty());
}

TEST_F(FilePreferences, FailsToWriteOverAFolderAndCleansUp) {
    fs::create_directories(Prefs() / "volume");
    LogCapture log;
    EXPECT_FALSE(store.SetString("volume", "1"));
    EXPECT_EQ(log.Count(ELogLevel::Error, {"\"volume\"", "Is a directory"}), 1);
    EXPECT_EQ(FileNames(Prefs()), (std::vector<std::string>{"volume"})) << "the temporary file must be removed";
    EXPECT_TRUE(fs::is_directory(Prefs() / "volume"));
}

TEST_F(FilePreferences, FailsToWriteWhenThePrefsFolderCannotBeCreated) {
    WriteFile(root.Path() / "data", "a file where the data folder should be");
    LogCapture log;
    EXPECT_FALSE(store.SetString("volume", "1"));
    EXPECT_EQ(log.Count(ELogLevel::Error, {"\"volume\"", "Not a directory"}), 1);
    EXPECT_EQ(ReadFile(root.Path() / "data"), "a file where the data folder should be");
}

// Root ignores permission bits, but not the file-size limit: a write past it stops short with EFBIG.
TEST_F(FilePreferences, KeepsTheOldValueWhenAWriteStopsPartWay) {
    ASSERT_TRUE(store.SetString("volume", "old"));
    LogCapture log;
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit limited = saved;
    limited.rlim_cur = 16;
    auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    bool written = store.SetString("volume", std::string(4096, 'n'));
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(log.Count(ELogLevel::Error, {"\"volume\"", "File too large"}), 1);
    EXPECT_EQ(store.GetString("volume"), "old");
    EXPECT_EQ(FileNames(Prefs()), (std::vector<std::string>{"volume"})) << "the temporary file must be removed";
}

TEST_F(FilePreferences, ReportsAValueThatCannotBeRead) {
    fs::create_directories(Prefs() / "volume");
    LogCapture log;
    EXPECT_EQ(store.GetString("volume"), std::nullopt);
    EXPECT_EQ(log.Count(ELogLevel::Error, {"\"volume\""}), 1);
}

TEST_F(FilePreferences, FollowsTheDataFolderWhenItChanges) {
    ASSERT_TRUE(store.SetString("volume", "first"));
    DataFolder::SetOverride(root.Path() / "other");
    EXPECT_EQ(store.GetString("volume"), std::nullopt);
    ASSERT_TRUE(store.SetString("volume", "second"));
    EXPECT_EQ(ReadFile(root.Path() / "other" / "prefs" / "volume"), "second");
    EXPECT_EQ(ReadFile(Prefs() / "volume"), "first");
}

class CurrentPreferenceStore : public FilePreferences {
protected:
    void TearDown() override {
        PreferenceStore::ResetToDefault();
        FilePreferences::TearDown();
    }
};

TEST_F(CurrentPreferenceStore, IsTheFileStoreUntilATestInstallsAnother) {
    ASSERT_TRUE(PreferenceStore::Current().SetString("volume", "disk"));
    EXPECT_EQ(ReadFile(Prefs() / "volume"), "disk");

    PreferenceStore::Use(std::make_unique<MemoryPreferenceStore>());
    EXPECT_EQ(PreferenceStore::Current().GetString("volume"), std::nullopt);
    ASSERT_TRUE(PreferenceStore::Current().SetString("volume", "memory"));
    EXPECT_EQ(ReadFile(Prefs() / "volume"), "disk");

    PreferenceStore::ResetToDefault();
    EXPECT_EQ(PreferenceStore::Current().GetString("volume"), "disk");
}

}  // namespace
}  // namespace Engine
