#pragma once
// An assets folder of a test's own, so a test can write exactly the banks and parameter assets it needs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/assets/JsonValue.h"
#include "tests/engine/platform/TemporaryFolder.h"
#include "tests/game/core/GameCoreTest.h"

namespace Tarvolin::Testing {

class TestAssets {
public:
    /// Points Assets at a fresh, empty folder. Make it after the fixture's boot, which sets the real folder; the
    /// next boot resets the root.
    TestAssets() { Engine::Assets::SetRoot(folder.Path()); }

    /// Writes `assets/<file>` (extension included), making its folders.
    void Write(std::string_view file, std::string_view text) const {
        std::filesystem::path path = folder.Path() / file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

private:
    Engine::Testing::TemporaryFolder folder;
};

/// The real assets seen through a folder of the test's own in which one file is replaced: every other entry is a
/// link to the real one. Make it after the fixture's boot (which sets the real folder) and before the replaced
/// asset is first read; the next boot resets the root.
class PatchedAssets {
public:
    /// `file` is a path inside the assets folder ("Parameters/GeneralParameters.json"); `patch` is merged into its
    /// JSON object.
    PatchedAssets(std::string_view file, const nlohmann::json& patch) {
        std::filesystem::path real = Engine::Assets::Root();
        std::filesystem::path relative{std::string(file)};
        nlohmann::json document = nlohmann::json::parse(std::ifstream(real / relative));
        document.merge_patch(patch);
        Mirror(real, folder.Path(), relative);
        std::ofstream(folder.Path() / relative) << document.dump(2);
        Engine::Assets::SetRoot(folder.Path());
    }

private:
    /// Links every entry of `from` into `to` but the one on the way to `replaced`, which is mirrored a level down.
    static void Mirror(const std::filesystem::path& from, const std::filesystem::path& to,
                       const std::filesystem::path& replaced) {
        std::filesystem::create_directories(to);
        std::filesystem::path first = *replaced.begin();
        for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(from)) {
            if (entry.path().filename() != first) {
                std::filesystem::create_symlink(entry.path(), to / entry.path().filename());
            } else if (std::filesystem::path rest = replaced.lexically_relative(first); rest != ".") {
                Mirror(entry.path(), to / first, rest);
            }
        }
    }

    Engine::Testing::TemporaryFolder folder;
};

/// A game test whose assets folder starts empty: each test writes the banks and parameter assets it reads.
class AuthoredAssetsTest : public GameCoreTest {
protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        folder.emplace();  // after the boot, which points Assets at the real folder
    }
    void Write(std::string_view file, std::string_view text) const { folder->Write(file, text); }

private:
    std::optional<TestAssets> folder;
};

/// Reads `json` into `record` as if it were authored.
template <typename T>
void ReadInto(T& record, std::string_view json) {
    std::string error;
    auto document = Engine::JsonValue::Parse(json, error);
    ASSERT_TRUE(document) << error;
    Engine::Fields::Read(*document, record);
}

}  // namespace Tarvolin::Testing
