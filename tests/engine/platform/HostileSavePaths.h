#pragma once
// What an attacker, a broken disk or a careless hand can leave where a stored value or the data folder should be,
// and the helpers that tell whether a reader hung or changed any of it.
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace Engine::Testing {

struct HostileSavePath {
    std::string name;
    /// Builds the case under `root` for the value named `key` and returns the data folder to use.
    std::function<std::filesystem::path(const std::filesystem::path& root, const std::string& key)> make;
    /// Part of the error that must be logged.
    std::string logged;
    /// The data folder itself cannot be used (rather than the value's file).
    bool folderUnusable = false;
    /// Only hostile to a process that permission bits stop (root reads anyway).
    bool needsPermissionChecks = false;
    /// A regular file, only too long to read: the saved progress moves it aside instead of giving up saving.
    bool tooLong = false;
};

inline std::filesystem::path PrefsOf(const std::filesystem::path& dataFolder) { return dataFolder / "prefs"; }

/// The usual data folder, with its prefs folder, and `place` run on the value's path.
inline auto InDataFolder(std::function<void(const std::filesystem::path& value)> place) {
    return [place](const std::filesystem::path& root, const std::string& key) {
        std::filesystem::path data = root / "data";
        std::filesystem::create_directories(PrefsOf(data));
        place(PrefsOf(data) / key);
        return data;
    };
}

inline std::vector<HostileSavePath> HostileSavePaths() {
    namespace fs = std::filesystem;
    auto link = [](fs::path target) { return [target](const fs::path& value) { fs::create_symlink(target, value); }; };
    return {
        {"UnreadableFile", InDataFolder([](const fs::path& value) {
             std::ofstream(value) << R"({"winsCount":9})";
             fs::permissions(value, fs::perms::none);
         }),
         "Permission denied", false, true},
        {"NamedPipe", InDataFolder([](const fs::path& value) { ASSERT_EQ(::mkfifo(value.c_str(), 0600), 0); }),
         "a named pipe"},
        {"Directory", InDataFolder([](const fs::path& value) { fs::create_directories(value / "inside"); }),
         "a directory"},
        {"LinkToDirectory", InDataFolder([link](const fs::path& value) {
             fs::create_directories(value.parent_path().parent_path() / "elsewhere");
             link(value.parent_path().parent_path() / "elsewhere")(value);
         }),
         "a directory"},
        {"LinkToEndlessDevice", InDataFolder(link("/dev/zero")), "a character device"},
        {"LinkToNothing", InDataFolder(link("/no/such/file")), "No such file"},
        // Sparse: a gigabyte on paper, nothing on the disk.
        {"GigabyteFile", InDataFolder([](const fs::path& value) {
             std::ofstream(value) << R"({"winsCount":9})";
             fs::resize_file(value, std::uintmax_t(1) << 30);
         }),
         "bytes allowed", false, false, true},
        {"DataFolderIsAFile",
         [](const fs::path& root, const std::string&) {
             std::ofstream(root / "data") << "not a folder";
             return root / "data";
         },
         "Not a directory", true},
        {"DataFolderNameTooLong",
         [](const fs::path& root, const std::string&) { return root / std::string(300, 'n'); }, "File name too long",
         true},
    };
}

inline void PrintTo(const HostileSavePath& path, std::ostream* out) { *out << path.name; }

inline std::string HostileCaseName(const testing::TestParamInfo<HostileSavePath>& info) { return info.param.name; }

/// True when the current process can open `path` for reading despite its permission bits (root can).
inline bool PermissionsAreIgnored(const std::filesystem::path& path) { return ::access(path.c_str(), R_OK) == 0; }

/// Runs `work`, failing the whole run with a message when it has not returned within `seconds`: a reader that
/// blocks on a pipe would otherwise hold the test until its timeout with nothing said.
inline void FinishesWithin(int seconds, const std::function<void()>& work) {
    std::packaged_task<void()> task(work);
    auto done = task.get_future();
    std::thread runner(std::move(task));
    if (done.wait_for(std::chrono::seconds(seconds)) != std::future_status::ready) {
        std::fprintf(stderr, "FAILED: still blocked after %d s: %s\n", seconds,
                     testing::UnitTest::GetInstance()->current_test_info()->name());
        std::fflush(stderr);
        std::_Exit(1);
    }
    runner.join();
    done.get();
}

/// Every entry under `root` (not following links) with its kind, inode, size, change time and link target: two
/// equal snapshots mean nothing was created, removed, replaced or written.
inline std::string Snapshot(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    std::vector<std::string> lines;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        struct stat status {};
        ::lstat(it->path().c_str(), &status);
        std::string line = fmt::format("{} mode {:o} inode {} size {} changed {}.{}", it->path().string(),
                                       status.st_mode, status.st_ino, status.st_size, status.st_mtim.tv_sec,
                                       status.st_mtim.tv_nsec);
        if (it->is_symlink()) line += " -> " + fs::read_symlink(it->path()).string();
        lines.push_back(std::move(line));
    }
    std::ranges::sort(lines);
    std::string text;
    for (auto& line : lines) text += line + "\n";
    return text;
}

}  // namespace Engine::Testing
