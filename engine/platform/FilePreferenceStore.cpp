#include "engine/platform/FilePreferenceStore.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <signal.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"

namespace Engine {
namespace {
namespace fs = std::filesystem;

constexpr const char* preferenceStoreLog = "PreferenceStore";
constexpr int maxTemporaryNameAttempts = 100;

fs::path Folder() { return DataFolder::Path() / "prefs"; }

// `action` says what failed and on which path, e.g. "cannot read /data/prefs/volume".
std::string Failure(std::string_view action, int error) {
    return fmt::format("{}: {}", action, std::system_category().message(error));
}

void LogFailure(const std::string& key, std::string_view action, int error) {
    Log::Error(preferenceStoreLog, fmt::format("preference \"{}\": {}", key, Failure(action, error)));
}

std::string Action(std::string_view verb, const fs::path& path) {
    return fmt::format("cannot {} {}", verb, path.string());
}

std::string_view KindOfFile(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

std::string NotRegular(const fs::path& path, mode_t mode) {
    return fmt::format("{} is {}, not a file a value can be read from", path.string(), KindOfFile(mode));
}

std::string TooLong(const fs::path& path, size_t maxBytes) {
    return fmt::format("{} holds more than the {} bytes allowed; it was not read", path.string(), maxBytes);
}

// The descriptor is checked again: the path may have changed between the look and the open.
PreferenceStore::Reading ReadOpened(int fd, const fs::path& path, size_t maxBytes) {
    using Reading = PreferenceStore::Reading;
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        return {.status = Reading::EStatus::Unreadable, .problem = Failure(Action("look up", path), errno)};
    }
    if (!S_ISREG(status.st_mode)) return {.status = Reading::EStatus::Unreadable, .problem = NotRegular(path, status.st_mode)};
    if (static_cast<uintmax_t>(status.st_size) > maxBytes) {
        return {.status = Reading::EStatus::TooLarge, .problem = TooLong(path, maxBytes)};
    }

    // The file may grow while it is read: never take more than one byte past the limit.
    std::string value;
    char buffer[65536];
    for (;;) {
        size_t left = maxBytes - value.size();
        size_t wanted = left < sizeof buffer ? left + 1 : sizeof buffer;
        ssize_t count = ::read(fd, buffer, wanted);
        if (count == 0) break;
        if (count < 0) {
            if (errno == EINTR) continue;
            return {.status = Reading::EStatus::Unreadable, .problem = Failure(Action("read", path), errno)};
        }
        value.append(buffer, static_cast<size_t>(count));
        if (value.size() > maxBytes) {
            return {.status = Reading::EStatus::TooLarge, .problem = TooLong(path, maxBytes)};
        }
    }
    return {.status = Reading::EStatus::Found, .value = std::move(value)};
}

// Returns 0 or the errno of the failed call; a write may take several calls and be interrupted by signals.
int WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (written == 0) return EIO;  // a regular file never accepts nothing; do not spin
        data.remove_prefix(static_cast<size_t>(written));
    }
    return 0;
}

// `flush` is ::fsync or ::fdatasync; either may be interrupted by a signal.
int Flush(int (*flush)(int), int fd) {
    while (flush(fd) != 0) {
        if (errno != EINTR) return errno;
    }
    return 0;
}

// The file's bytes, and the size needed to read them back, reach the disk; its times and owner need not, and its
// name is made durable by the folder's flush after the rename.
int SyncData(int fd) { return Flush(::fdatasync, fd); }

// The rename or unlink is only durable once the folder's own entry list reaches the disk.
int SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int error = Flush(::fsync, fd);
    ::close(fd);
    return error;
}

// Temporary names start with '.', which no key may, so readers never mistake one for a value.
// O_EXCL makes the name ours alone even when another process writes the same key at the same moment.
int CreateTemporaryFile(const fs::path& folder, const std::string& key, fs::path& path) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < maxTemporaryNameAttempts; ++attempt) {
        path = folder / fmt::format(".{}.tmp.{}.{}", key, ::getpid(), counter++);
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// The writing process's id when `name` is one of CreateTemporaryFile's names, ".<key>.tmp.<pid>.<n>".
std::optional<pid_t> TemporaryFileWriter(std::string_view name) {
    auto number = [](std::string_view digits) -> std::optional<pid_t> {
        pid_t value = 0;
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
        return value;
    };
    constexpr std::string_view marker = ".tmp.";
    size_t counterDot = name.rfind('.');
    if (!name.starts_with('.') || counterDot == std::string_view::npos || counterDot == 0) return std::nullopt;
    size_t pidDot = name.rfind('.', counterDot - 1);
    // Before the marker: the leading '.' and a key of at least one character.
    if (pidDot == std::string_view::npos || pidDot + 1 < marker.size() + 2) return std::nullopt;
    size_t markerAt = pidDot + 1 - marker.size();
    if (name.substr(markerAt, marker.size()) != marker || !number(name.substr(counterDot + 1))) return std::nullopt;
    if (!PreferenceStore::IsValidKey(name.substr(1, markerAt - 1))) return std::nullopt;
    return number(name.substr(pidDot + 1, counterDot - pidDot - 1));
}

// A file whose writer still runs (another instance of the game, or this one) is in the middle of its write.
bool IsRunning(pid_t pid) { return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM); }

void RemoveTemporaryFilesOfEndedWriters(const fs::path& folder) {
    int removed = 0;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        auto writer = TemporaryFileWriter(entry->path().filename().string());
        if (!writer || IsRunning(*writer)) continue;
        if (::unlink(entry->path().c_str()) == 0) {
            ++removed;
        } else {
            Log::Warning(preferenceStoreLog, Failure(Action("remove the temporary file", entry->path()), errno));
        }
    }
    if (error) Log::Warning(preferenceStoreLog, fmt::format("cannot list {}: {}", folder.string(), error.message()));
    if (removed > 0) {
        Log::Info(preferenceStoreLog, fmt::format("removed {} temporary file(s) left in {} by writes that were cut short",
                                         removed, folder.string()));
    }
}
}  // namespace

std::string FilePreferenceStore::Prepare() {
    fs::path folder = Folder();
    std::string problem;
    std::error_code created;
    fs::create_directories(folder, created);
    if (created) {
        problem = Failure(Action("create", folder), created.value());
    } else if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        problem = Failure(Action("write in", folder), errno);
    }
    if (!problem.empty()) return fmt::format("the data folder {} cannot be used: {}", DataFolder::Path().string(), problem);
    RemoveTemporaryFilesOfEndedWriters(folder);
    return {};
}

PreferenceStore::Reading FilePreferenceStore::ReadValue(const std::string& key, size_t maxBytes) {
    fs::path path = Folder() / key;
    auto unreadable = [](std::string problem) {
        return Reading{.status = Reading::EStatus::Unreadable, .problem = std::move(problem)};
    };
    // Looked at before opening: opening a named pipe would wait for a writer, and a device may never end.
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        int error = errno;
        if (error == ENOENT) return {};
        return unreadable(Failure(Action("look up", path), error));
    }
    // A link to a regular file is a value like any other; a link to anything else is refused like its target.
    if (S_ISLNK(status.st_mode) && ::stat(path.c_str(), &status) != 0) {
        return unreadable(Failure(Action("follow the link", path), errno));
    }
    if (!S_ISREG(status.st_mode)) return unreadable(NotRegular(path, status.st_mode));

    // O_NONBLOCK: the path may have been swapped for a pipe since it was looked at.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return unreadable(Failure(Action("open", path), errno));
    Reading reading = ReadOpened(fd, path, maxBytes);
    ::close(fd);
    return reading;
}

bool FilePreferenceStore::WriteValue(const std::string& key, std::string_view value) {
    fs::path folder = Folder();
    fs::path target = folder / key;
    std::error_code created;
    fs::create_directories(folder, created);
    if (created) {
        LogFailure(key, Action("create folder", folder), created.value());
        return false;
    }

    fs::path temporary;
    int fd = CreateTemporaryFile(folder, key, temporary);
    if (fd < 0) {
        int error = errno;
        LogFailure(key, Action("create temporary file", temporary), error);
        return false;
    }
    // Until the rename the old value is untouched; any failure before it only has to drop the temporary file.
    auto abandon = [&](std::string_view action, int error) {
        ::unlink(temporary.c_str());
        LogFailure(key, action, error);
        return false;
    };
    if (int error = WriteAll(fd, value)) {
        ::close(fd);
        return abandon(Action("write", temporary), error);
    }
    if (int error = SyncData(fd)) {
        ::close(fd);
        return abandon(Action("flush", temporary), error);
    }
    if (::close(fd) != 0) {
        int error = errno;
        return abandon(Action("close", temporary), error);
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        int error = errno;
        return abandon(fmt::format("cannot rename {} over {}", temporary.string(), target.string()), error);
    }

    if (int error = SyncFolder(folder)) {
        LogFailure(key, Action("flush folder", folder) + " (the new value may not survive a power loss)", error);
        return false;
    }
    return true;
}

bool FilePreferenceStore::ContainsKey(const std::string& key) {
    fs::path path = Folder() / key;
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) return S_ISREG(status.st_mode);
    int error = errno;
    if (error != ENOENT) LogFailure(key, Action("look up", path), error);
    return false;
}

bool FilePreferenceStore::RemoveKey(const std::string& key) {
    fs::path folder = Folder();
    fs::path path = folder / key;
    if (::unlink(path.c_str()) != 0) {
        int error = errno;
        if (error != ENOENT) LogFailure(key, Action("delete", path), error);
        return false;
    }
    if (int error = SyncFolder(folder)) {
        LogFailure(key, Action("flush folder", folder) + " (the deleted value may come back after a power loss)",
                   error);
        return false;
    }
    return true;
}

bool FilePreferenceStore::RenameKey(const std::string& from, const std::string& to) {
    fs::path folder = Folder();
    // rename(2) moves the directory entry only: whatever the value is (a link, a huge file) nothing is read or copied.
    if (::rename((folder / from).c_str(), (folder / to).c_str()) != 0) {
        LogFailure(from, Action("move", folder / from) + " to " + (folder / to).string(), errno);
        return false;
    }
    if (int error = SyncFolder(folder)) {
        LogFailure(from, Action("flush folder", folder) + " (the move may be undone by a power loss)", error);
        return false;
    }
    return true;
}

std::vector<std::string> FilePreferenceStore::ListKeys() {
    fs::path folder = Folder();
    std::vector<std::string> keys;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::string name = entry->path().filename().string();
        std::error_code typeError;
        if (IsValidKey(name) && entry->is_regular_file(typeError)) keys.push_back(std::move(name));
    }
    if (error && error != std::errc::no_such_file_or_directory) {
        Log::Error(preferenceStoreLog, fmt::format("cannot list preferences in {}: {}", folder.string(), error.message()));
    }
    return keys;
}

}  // namespace Engine
