/*
 * Checks how the data folder is chosen: an override first, then XDG_DATA_HOME, then HOME. The
 * variables are set through ScopedEnvironment, and the override, which is shared by the whole
 * process, is cleared before the environment is examined.
 */
#include <gtest/gtest.h>

#include "engine/platform/DataFolder.h"
#include "tests/engine/platform/ScopedEnvironment.h"
#include "tests/support/CaseName.h"

namespace Engine {
namespace {

// The optionals keep a variable that is absent (nullopt) apart from one that is set but empty.
// Both cases must fall back to HOME.
struct FolderCase {
    std::string name;
    std::optional<std::string> dataHome;
    std::optional<std::string> home;
    std::string expected;
};

class DataFolderFromEnvironment : public testing::TestWithParam<FolderCase> {};

TEST_P(DataFolderFromEnvironment, FollowsTheUserDataConvention) {
    Testing::ScopedEnvironment environment;
    environment.Set("XDG_DATA_HOME", GetParam().dataHome);
    environment.Set("HOME", GetParam().home);
    // An override left by another test would hide the environment.
    DataFolder::ClearOverride();
    EXPECT_EQ(DataFolder::Path(), std::filesystem::path(GetParam().expected));
}

// The application's folder name is appended directly to XDG_DATA_HOME, but to HOME only after
// .local/share.
INSTANTIATE_TEST_SUITE_P(Environments, DataFolderFromEnvironment,
                         testing::Values(FolderCase{"DataHomeFirst", "/xdg/data", "/home/player", "/xdg/data/tarvolin"},
                                         FolderCase{"HomeWithoutDataHome", std::nullopt, "/home/player",
                                                    "/home/player/.local/share/tarvolin"},
                                         FolderCase{"HomeWhenDataHomeIsEmpty", "", "/home/player",
                                                    "/home/player/.local/share/tarvolin"},
                                         // A relative base directory is invalid by the convention and ignored.
                                         FolderCase{"HomeWhenDataHomeIsRelative", "relative/data", "/home/player",
                                                    "/home/player/.local/share/tarvolin"}),
                         Tarvolin::Testing::ByName{});

TEST(DataFolder, UsesTheOverrideUntilItIsCleared) {
    Testing::ScopedEnvironment environment;
    environment.Set("XDG_DATA_HOME", "/xdg/data");
    // The override is used exactly as given, with no application folder appended.
    DataFolder::SetOverride("/chosen/on/command/line");
    EXPECT_EQ(DataFolder::Path(), std::filesystem::path("/chosen/on/command/line"));
    DataFolder::ClearOverride();
    EXPECT_EQ(DataFolder::Path(), std::filesystem::path("/xdg/data/tarvolin"));
}

}  // namespace
}  // namespace Engine
