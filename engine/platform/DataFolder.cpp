/*
 * Picks the folder for saved data from the first source that gives one: the override,
 * XDG_DATA_HOME, the home folder, then a path relative to the working directory. The choice is
 * made afresh on each call and no folder is created. The override is a process-wide static without
 * a lock.
 */
#include "engine/platform/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "engine/core/Log.h"

namespace Engine {
namespace {
constexpr const char* appFolderName = "tarvolin";

std::optional<std::filesystem::path>& Override() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

// The base-directory convention ignores unset, empty and relative values.
std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    std::filesystem::path path(value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

std::optional<std::filesystem::path> HomeFolder() {
    if (auto home = AbsoluteFromEnvironment("HOME")) return home;
    // Services and some containers start without HOME; the account database still knows it.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // The call can return 0 with `found` null when the user has no entry. pw_dir points into
    // `buffer`, so the path copies the text before the buffer goes.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        found->pw_dir[0] == '/') {
        return std::filesystem::path(found->pw_dir);
    }
    return std::nullopt;
}
}  // namespace

void DataFolder::SetOverride(std::filesystem::path folder) { Override() = std::move(folder); }

void DataFolder::ClearOverride() { Override().reset(); }

std::filesystem::path DataFolder::Path() {
    if (Override()) return *Override();
    // With XDG_DATA_HOME=/data this gives /data/tarvolin; a relative value such as "data" is
    // skipped.
    if (auto dataHome = AbsoluteFromEnvironment("XDG_DATA_HOME")) return *dataHome / appFolderName;
    if (auto home = HomeFolder()) return *home / ".local" / "share" / appFolderName;
    // Keeps the warning to one per run, however often Path is called.
    static bool warned = false;
    if (!warned) Log::Warning("DataFolder", "no home folder is known (HOME unset); saving under the current folder");
    warned = true;
    return std::filesystem::path(".local") / "share" / appFolderName;
}

}  // namespace Engine
