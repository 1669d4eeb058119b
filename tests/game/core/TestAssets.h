#pragma once
// An assets folder of a test's own, so a test can write exactly the banks and parameter assets it needs.
#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/assets/Assets.h"
#include "tests/engine/platform/TemporaryFolder.h"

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

}  // namespace Tarvolin::Testing
