#include "engine/platform/FilePreferenceStore.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"

namespace Engine {
namespace {
namespace fs = std::filesystem;

constexpr const char* logSource = "PreferenceStore";
constexpr int maxTemporaryNameAttempts = 100;

fs::path Folder() { return DataFolder::Path() / "prefs"; }

// `action` says what failed and on which path, e.g. "cannot read /data/prefs/volume".
void LogFailure(const std::string& key, std::string_view action, int error) {
    Log::Error(logSource, fmt::format("preference \"{}\": {}: {}", key, action, std::system_category().message(error)));
}

std::string Action(std::string_view verb, const fs::path& path) {
    return fmt::format("cannot {} {}", verb, path.string());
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
}  // namespace

std::optional<std::string> FilePreferenceStore::ReadValue(const std::string& key) {
    fs::path path = Folder() / key;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        int error = errno;
        if (error != ENOENT) LogFailure(key, Action("open", path), error);
        return std::nullopt;
    }
    std::string value;
    char buffer[4096];
    for (;;) {
        ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0) break;
        if (count < 0) {
            int error = errno;
            if (error == EINTR) continue;
            LogFailure(key, Action("read", path), error);
            ::close(fd);
            return std::nullopt;
        }
        value.append(buffer, static_cast<size_t>(count));
    }
    ::close(fd);
    return value;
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
        Log::Error(logSource, fmt::format("cannot list preferences in {}: {}", folder.string(), error.message()));
    }
    return keys;
}

}  // namespace Engine
