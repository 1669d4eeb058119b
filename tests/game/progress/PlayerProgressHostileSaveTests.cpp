/*
 * Loads the progress from save paths that cannot be read in the normal way and checks what becomes
 * of the files there. Each case builds its path in a temporary folder, and SetUp points the data
 * folder at it and resets the preference store before Load runs. The cases split on tooLong: where
 * it is false, the run must go on in memory and leave the disk as it was; where it is true, the
 * file must be moved aside and saving must go on.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "engine/platform/PreferenceStore.h"
#include "game/progress/PlayerProgress.h"
#include "game/progress/SavedDocument.h"
#include "tests/engine/platform/HostileSavePaths.h"
#include "tests/engine/platform/LogCapture.h"
#include "tests/engine/platform/TemporaryFolder.h"

namespace Tarvolin::Progress {
namespace {
using Engine::Testing::HostileSavePath;

// The real file store on a hostile save path, in a folder of its own.
class HostileSave : public testing::TestWithParam<HostileSavePath> {
protected:
    void SetUp() override {
        data = GetParam().make(folder.Path(), std::string(PlayerProgress::PrefsKey));
        // Cases built on permission bits prove nothing for a user who can read the file anyway,
        // such as root. TearDown still runs after the skip.
        if (GetParam().needsPermissionChecks &&
            Engine::Testing::PermissionsAreIgnored(Engine::Testing::PrefsOf(data) / PlayerProgress::PrefsKey)) {
            GTEST_SKIP() << "this user reads through permission bits";
        }
        // The override comes first, so that a store created from here on resolves to this case's
        // folder.
        Engine::DataFolder::SetOverride(data);
        Engine::PreferenceStore::ResetToDefault();
    }
    void TearDown() override {
        PlayerProgress::ClearInstance();
        Engine::PreferenceStore::ResetToDefault();
        Engine::DataFolder::ClearOverride();
    }

    Engine::Testing::TemporaryFolder folder;
    std::filesystem::path data;
};

TEST_P(HostileSave, IsLeftAsItIsAndTheRunPlaysOnWithoutSaving) {
    // Taken before Load, so that even a stray temporary or kept-aside file would show in the later
    // comparison.
    std::string before = Engine::Testing::Snapshot(folder.Path());
    Engine::Testing::LogCapture log;

    Engine::Testing::FinishesWithin(10, [] { PlayerProgress::Load(); });

    ASSERT_TRUE(PlayerProgress::HasInstance()) << "the game plays on";
    EXPECT_TRUE(PlayerProgress::IsSavingDisabled());
    const std::string& reason = PlayerProgress::SavingDisabledReason();
    EXPECT_NE(reason.find(GetParam().logged), std::string::npos) << reason;
    // When the folder itself is unusable the reason names the folder, otherwise the document's
    // file inside it.
    std::filesystem::path named = GetParam().folderUnusable ? data : data / "prefs" / PlayerProgress::PrefsKey;
    EXPECT_NE(reason.find(named.string()), std::string::npos) << reason;
    EXPECT_EQ(log.Count(Engine::ELogLevel::Error, {named.string(), "nothing is saved"}), 1);

    // Load has already logged its error, so the later count is compared with this one and not with
    // zero.
    int errorsAtStart = log.Count(Engine::ELogLevel::Error);
    PlayerProgress& progress = PlayerProgress::Instance();
    progress.IncrementWinsCount();
    progress.SetSoundEnabled(false);
    progress.CompleteLevel();
    EXPECT_EQ(progress.WinsCount(), 1) << "changes still apply in memory";
    EXPECT_EQ(Engine::Testing::Snapshot(folder.Path()), before) << "nothing was written, replaced or removed";
    EXPECT_EQ(log.Count(Engine::ELogLevel::Error), errorsAtStart) << "said once, at start-up";
}

// Together with OversizedSavePaths this splits the paths on tooLong, so each path runs in exactly
// one of the two suites.
std::vector<HostileSavePath> UnreadableSavePaths() {
    auto paths = Engine::Testing::HostileSavePaths();
    std::erase_if(paths, [](const HostileSavePath& path) { return path.tooLong; });
    return paths;
}

INSTANTIATE_TEST_SUITE_P(Paths, HostileSave, testing::ValuesIn(UnreadableSavePaths()), Engine::Testing::HostileCaseName);

class OversizedSave : public HostileSave {};

TEST_P(OversizedSave, IsMovedAsideWholeWithoutBeingReadAndTheRunSaves) {
    namespace fs = std::filesystem;
    fs::path prefs = Engine::Testing::PrefsOf(data);
    struct stat before {};
    ASSERT_EQ(::stat((prefs / PlayerProgress::PrefsKey).c_str(), &before), 0);
    Engine::Testing::LogCapture log;

    Engine::Testing::FinishesWithin(10, [] { PlayerProgress::Load(); });

    EXPECT_FALSE(PlayerProgress::IsSavingDisabled());
    std::vector<fs::path> kept;
    for (auto& entry : fs::directory_iterator(prefs))
        if (entry.path().filename().string().starts_with(std::string(PlayerProgress::PrefsKey) + ".corrupt-"))
            kept.push_back(entry.path());
    ASSERT_EQ(kept.size(), 1u);
    struct stat after {};
    ASSERT_EQ(::stat(kept[0].c_str(), &after), 0);
    // A move within one file system keeps the inode number, while a copy made beside the original
    // gets a new one.
    EXPECT_EQ(after.st_ino, before.st_ino) << "the same file, moved, not a copy";
    EXPECT_EQ(after.st_size, before.st_size) << "nothing cut";
    EXPECT_EQ(log.Count(Engine::ELogLevel::Error, {kept[0].filename().string()}), 1);

    PlayerProgress::Instance().IncrementWinsCount();
    ASSERT_TRUE(PlayerProgress::Instance().Flush());
    EXPECT_LT(fs::file_size(prefs / PlayerProgress::PrefsKey), SavedDocument::MaxTextBytes) << "a new document";
}

std::vector<HostileSavePath> OversizedSavePaths() {
    auto paths = Engine::Testing::HostileSavePaths();
    std::erase_if(paths, [](const HostileSavePath& path) { return !path.tooLong; });
    return paths;
}

INSTANTIATE_TEST_SUITE_P(Paths, OversizedSave, testing::ValuesIn(OversizedSavePaths()),
                         Engine::Testing::HostileCaseName);

}  // namespace
}  // namespace Tarvolin::Progress
