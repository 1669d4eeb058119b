/*
 * Checks the preference stores: which keys are allowed, what the file and memory stores must both
 * do, and what holds only for files on disk. The file tests point DataFolder at a temporary folder
 * and compare what the store reports with what lies in its prefs folder, which they also read and
 * fill directly. Further tests put something other than a readable value at the path and require
 * that it is reported and left untouched. The DataFolder override and the current store are shared
 * by the whole process, so the fixtures put both back after each test.
 */
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/platform/DataFolder.h"
#include "engine/platform/FilePreferenceStore.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/PreferenceStore.h"
#include "tests/engine/platform/HostileSavePaths.h"
#include "tests/engine/platform/LogCapture.h"
#include "tests/engine/platform/TemporaryFolder.h"
#include "tests/support/CaseName.h"

namespace Engine {
namespace {
namespace fs = std::filesystem;
using Testing::LogCapture;
using Testing::TemporaryFolder;
using EStatus = PreferenceStore::Reading::EStatus;

// A file that cannot be opened gives an empty string, so comparing with a text that is not empty
// also shows that the file exists.
std::string ReadFile(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// Creates the file but no parent folders, so the prefs folder must already exist, for instance
// through an earlier SetString.
void WriteFile(const fs::path& path, std::string_view bytes) {
    std::ofstream stream(path, std::ios::binary);
    stream << bytes;
}

// Includes names that start with a dot, so a forgotten temporary file shows up. Sorted because
// directory order is unspecified.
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

// The length limit is inclusive: 100 letters pass and 101 do not. A dot is refused only as the
// first character, which keeps such names free for temporary files. NulByte passes its length of
// 5, since a string built from the literal alone would stop at the NUL and test the valid key
// "nul".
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
    // The folder is only named here, not created, so tests can see what the first write or Prepare
    // creates.
    void SetUp() override { DataFolder::SetOverride(root.Path() / "data"); }
    void TearDown() override { DataFolder::ClearOverride(); }

    [[nodiscard]] fs::path Prefs() const { return root.Path() / "data" / "prefs"; }

    TemporaryFolder root;
    // Built before SetUp installs the override, so it works only because the store looks the data
    // folder up when used, not when constructed.
    FilePreferenceStore store;
};

enum class EStoreKind { File, Memory };

class EveryPreferenceStore : public FilePreferences, public testing::WithParamInterface<EStoreKind> {
protected:
    void SetUp() override {
        // The override is installed for the memory store as well, so the test of refused keys can
        // look at the same disk path for both kinds.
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
    // The keys come back sorted, not in the order written: volume was stored before name.
    EXPECT_EQ(prefs.Keys(), (std::vector<std::string>{"name", "volume"}));

    EXPECT_TRUE(prefs.SetString("volume", "1"));
    EXPECT_EQ(prefs.GetString("volume"), "1");

    EXPECT_TRUE(prefs.DeleteKey("volume"));
    // Deleting a key that is no longer there returns false but is not an error, as the final count
    // of zero confirms.
    EXPECT_FALSE(prefs.DeleteKey("volume"));
    EXPECT_EQ(prefs.GetString("volume"), std::nullopt);
    EXPECT_FALSE(prefs.HasKey("volume"));
    EXPECT_EQ(prefs.Keys(), (std::vector<std::string>{"name"}));
    EXPECT_EQ(log.Count(ELogLevel::Error), 0);
}

TEST_P(EveryPreferenceStore, KeepsEveryByteOfAValue) {
    std::string large(1 << 20, 'x');
    // Touches 257 positions, from 0 to 1047808. Since 4093 leaves 253 modulo 256, the bytes run 0,
    // 253, 250 and so on, and each of the 256 byte values occurs at least once.
    for (size_t i = 0; i < large.size(); i += 4093) large[i] = static_cast<char>(i % 256);
    // The explicit length 12 keeps the part after the NUL. The empty value must come back as an
    // empty string, not as nullopt, which would mean absent.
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

TEST_P(EveryPreferenceStore, ReadsAValueUpToTheLimitAndKeepsALongerOneSafeWithoutReadingIt) {
    PreferenceStore& prefs = *tested;
    ASSERT_TRUE(prefs.SetString("blob", std::string(100, 'x')));
    ASSERT_TRUE(prefs.SetString("other", "o"));
    LogCapture log;
    EXPECT_EQ(prefs.Read("blob", 100).value, std::string(100, 'x'));
    EXPECT_EQ(prefs.Read("missing", 100).status, EStatus::Absent);
    EXPECT_EQ(log.Count(ELogLevel::Error), 0);

    // One byte under the value's length. The limit itself is allowed: the same 100 bytes were read
    // with a limit of 100 above.
    auto reading = prefs.Read("blob", 99);
    EXPECT_EQ(reading.status, EStatus::TooLarge);
    EXPECT_TRUE(reading.value.empty());
    EXPECT_NE(reading.problem.find("99"), std::string::npos) << reading.problem;
    EXPECT_EQ(log.Count(ELogLevel::Error, {"\"blob\"", "99"}), 1);

    // The failed Read is remembered for this key: both SetString and DeleteKey now refuse it.
    // GetString can still fetch the value whole, and the key "other" stays writable.
    EXPECT_FALSE(prefs.SetString("blob", "short")) << "a value this run could not read is never replaced";
    EXPECT_FALSE(prefs.DeleteKey("blob"));
    EXPECT_EQ(prefs.GetString("blob"), std::string(100, 'x'));
    EXPECT_TRUE(prefs.SetString("other", "still writable"));
}

INSTANTIATE_TEST_SUITE_P(Stores, EveryPreferenceStore, testing::Values(EStoreKind::File, EStoreKind::Memory),
                         [](const auto& info) { return info.param == EStoreKind::File ? "File" : "Memory"; });

TEST_F(FilePreferences, RefusedKeysAreLoggedAsOnePrintableLine) {
    LogCapture log;
    EXPECT_FALSE(store.SetString("bad\nkey\"\xff", "v"));
    ASSERT_EQ(log.Records().size(), 1u);
    // The line break becomes \x0a, the quote gets a backslash and the byte that is not ASCII
    // becomes \xff, so a strange key cannot break the log line or end its own quotes early.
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
    // Not even the data folder exists yet. That counts as absent, not as a failure, so nothing may
    // be logged at any level.
    EXPECT_EQ(store.GetString("volume"), std::nullopt);
    EXPECT_FALSE(store.HasKey("volume"));
    EXPECT_FALSE(store.DeleteKey("volume"));
    EXPECT_TRUE(store.Keys().empty());
    EXPECT_TRUE(log.Records().empty());
}

TEST_F(FilePreferences, IgnoresTemporaryFilesLeftByACrash) {
    ASSERT_TRUE(store.SetString("volume", "0.5"));
    // Temporary names have the form dot, key, ".tmp.", process id, dot, number. No valid key
    // starts with a dot, so they cannot be taken for values.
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
    // Only the soft limit is lowered, so it can be raised again afterwards. The old value's 3
    // bytes fit in 16, the new one's 4096 do not.
    limited.rlim_cur = 16;
    // By default SIGXFSZ ends the process, so it must be ignored before the limit drops; the write
    // then fails with an error instead. The limit is likewise restored before the handler.
    auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    // The result is kept and checked only after the limit is back, because the limit applies to
    // every file the process writes, including any file the test output goes to.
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
    // GetString answers nullopt for an unreadable value just as for an absent one. The logged
    // error tells the two apart here.
    EXPECT_EQ(store.GetString("volume"), std::nullopt);
    EXPECT_EQ(log.Count(ELogLevel::Error, {"\"volume\""}), 1);
}

TEST_F(FilePreferences, ReadsAValueThroughALinkToARegularFile) {
    ASSERT_TRUE(store.SetString("volume", "0.5"));
    // What the link leads to decides: a regular file is read normally, while links to a folder or
    // a device are reported in the HostileValuePath cases.
    fs::create_symlink(Prefs() / "volume", Prefs() / "linked");
    auto reading = store.Read("linked", 100);
    EXPECT_EQ(reading.status, EStatus::Found);
    EXPECT_EQ(reading.value, "0.5");
}

TEST_F(FilePreferences, PrepareCreatesTheFolderAndRemovesOnlyTemporaryFilesOfWritersThatEnded) {
    // Yields the id of a process that has certainly ended. The child leaves through _exit so that
    // it runs none of the parent's exit handlers, and waitpid is needed because an ended child
    // still counts as a process until it is waited for.
    pid_t ended = fork();
    ASSERT_GE(ended, 0);
    if (ended == 0) _exit(0);
    ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
    EXPECT_EQ(store.Prepare(), "");
    EXPECT_TRUE(fs::is_directory(Prefs()));

    ASSERT_TRUE(store.SetString("volume", "0.5"));
    ASSERT_TRUE(store.SetString("volume.tmp.5.0", "a key that only looks like a temporary file"));
    // The second name belongs to the key "a.tmp.b", so the name must be split at its last ".tmp.",
    // not the first.
    const std::vector<std::string> left = {fmt::format(".volume.tmp.{}.0", ended),
                                           fmt::format(".a.tmp.b.tmp.{}.7", ended)};
    // Each name misses one condition for removal. After the running writer come an id that is not
    // a number, a name without ".tmp.", an empty key, a key made invalid by its space, and a
    // missing final number.
    const std::vector<std::string> kept = {
        fmt::format(".volume.tmp.{}.1", getpid()),  // its writer still runs
        ".volume.tmp.x.0", ".notes", ".tmp.5.0", ".bad key.tmp.5.0", fmt::format(".volume.tmp.{}.", ended)};
    for (const auto& name : left) WriteFile(Prefs() / name, "half");
    for (const auto& name : kept) WriteFile(Prefs() / name, "other");
    LogCapture log;

    EXPECT_EQ(store.Prepare(), "");

    std::vector<std::string> expected = kept;
    expected.insert(expected.end(), {"volume", "volume.tmp.5.0"});
    std::ranges::sort(expected);
    EXPECT_EQ(FileNames(Prefs()), expected);
    EXPECT_EQ(store.GetString("volume"), "0.5");
    // The 2 is the number of names in left, so the two have to change together.
    EXPECT_EQ(log.Count(ELogLevel::Info, {"removed 2"}), 1);
}

TEST_F(FilePreferences, PrepareReportsADataFolderThatCannotBeWrittenIn) {
    fs::create_directories(Prefs());
    // Without the write bit the folder can still be entered and listed, but no file can be created
    // in it.
    fs::permissions(Prefs(), fs::perms::owner_read | fs::perms::owner_exec);
    if (::access(Prefs().c_str(), W_OK) == 0) GTEST_SKIP() << "this user writes through permission bits";
    std::string problem = store.Prepare();
    EXPECT_NE(problem.find(Prefs().string()), std::string::npos) << problem;
    EXPECT_NE(problem.find("Permission denied"), std::string::npos) << problem;
}

TEST_F(FilePreferences, FollowsTheDataFolderWhenItChanges) {
    ASSERT_TRUE(store.SetString("volume", "first"));
    DataFolder::SetOverride(root.Path() / "other");
    // The same store object now looks in the new folder, where nothing is stored yet. The value in
    // the first folder is neither moved nor changed.
    EXPECT_EQ(store.GetString("volume"), std::nullopt);
    ASSERT_TRUE(store.SetString("volume", "second"));
    EXPECT_EQ(ReadFile(root.Path() / "other" / "prefs" / "volume"), "second");
    EXPECT_EQ(ReadFile(Prefs() / "volume"), "first");
}

// Each hostile thing where a value or the data folder should be: reported, never waited on, never changed.
class HostileValuePath : public testing::TestWithParam<Testing::HostileSavePath> {
protected:
    void SetUp() override {
        // The case is built before the permission check, which needs the file in place. Only cases
        // that rely on permission bits can be skipped.
        data = GetParam().make(root.Path(), "volume");
        if (GetParam().needsPermissionChecks && Testing::PermissionsAreIgnored(Testing::PrefsOf(data) / "volume")) {
            GTEST_SKIP() << "this user reads through permission bits";
        }
        DataFolder::SetOverride(data);
    }
    void TearDown() override { DataFolder::ClearOverride(); }

    TemporaryFolder root;
    fs::path data;
};

TEST_P(HostileValuePath, IsReportedWithoutBlockingAndNeverReplaced) {
    FilePreferenceStore store;
    // Taken before Prepare, so the comparison at the end covers Prepare and Read as well as the
    // two refused changes.
    std::string before = Testing::Snapshot(root.Path());
    LogCapture log;
    std::string prepared;
    PreferenceStore::Reading reading;
    // The work runs on another thread and fills the locals above by reference. They can be read
    // afterwards because FinishesWithin joins the thread before returning, and ends the whole
    // process if time runs out.
    Testing::FinishesWithin(10, [&] {
        prepared = store.Prepare();
        reading = store.Read("volume", 1 << 20);
    });

    // Prepare judges only the folder. With a named pipe at the value's path it must still return
    // an empty string; with a file in place of the data folder it must return a problem.
    EXPECT_EQ(prepared.empty(), !GetParam().folderUnusable) << prepared;
    // TooLarge is for a value over the limit: the sparse file has 2^30 bytes against the 2^20
    // allowed here.
    EXPECT_TRUE(reading.status == EStatus::Unreadable || reading.status == EStatus::TooLarge);
    EXPECT_NE(reading.problem.find(GetParam().logged), std::string::npos) << reading.problem;
    // Counted before the calls below, so the single error comes from Prepare and Read alone.
    EXPECT_EQ(log.Count(ELogLevel::Error, {"\"volume\"", GetParam().logged}), 1);
    // Holds for the link to nothing too: it counts as unreadable rather than absent, so no new
    // value may take its place.
    EXPECT_FALSE(store.SetString("volume", "new"));
    EXPECT_FALSE(store.DeleteKey("volume"));
    EXPECT_EQ(Testing::Snapshot(root.Path()), before);
}

INSTANTIATE_TEST_SUITE_P(Paths, HostileValuePath, testing::ValuesIn(Testing::HostileSavePaths()),
                         Testing::HostileCaseName);

class CurrentPreferenceStore : public FilePreferences {
protected:
    // Runs even when an ASSERT ends the test early, so an installed memory store never reaches the
    // next test.
    void TearDown() override {
        PreferenceStore::ResetToDefault();
        FilePreferences::TearDown();
    }
};

TEST_F(CurrentPreferenceStore, IsTheFileStoreUntilATestInstallsAnother) {
    ASSERT_TRUE(PreferenceStore::Current().SetString("volume", "disk"));
    EXPECT_EQ(ReadFile(Prefs() / "volume"), "disk");

    PreferenceStore::Use(std::make_unique<MemoryPreferenceStore>());
    // The memory store starts empty and does not look at the disk, so the value just saved there
    // is absent. It comes back once the default store is restored.
    EXPECT_EQ(PreferenceStore::Current().GetString("volume"), std::nullopt);
    ASSERT_TRUE(PreferenceStore::Current().SetString("volume", "memory"));
    EXPECT_EQ(ReadFile(Prefs() / "volume"), "disk");

    PreferenceStore::ResetToDefault();
    EXPECT_EQ(PreferenceStore::Current().GetString("volume"), "disk");
}

}  // namespace
}  // namespace Engine
