/*
 * The constructor makes a uniquely named folder under the system's temporary directory and the
 * destructor deletes it; copying is disabled because two owners would delete the same folder.
 */
#pragma once
// A fresh, empty folder for one test, removed with everything in it afterwards.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace Engine::Testing {

class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tarvolin-test-XXXXXX").string();
        // mkdtemp fills in the X's in place, hence the writable string. On failure `path` stays
        // empty and the destructor skips the removal.
        if (mkdtemp(pattern.data())) path = pattern;
        EXPECT_FALSE(path.empty()) << "cannot create a temporary folder from " << pattern;
    }
    ~TemporaryFolder() {
        // Taking an error code keeps remove_all from throwing out of the destructor.
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace Engine::Testing
