/*
 * Turns inotify events into a list of changed files, as paths relative to one watched root. Start
 * opens the descriptor, and WatchTree registers the root and the real folders below it in
 * `folders`, which maps a watch number to its folder. Poll drains the descriptor, rebuilds each
 * file's path through that map, and calls WatchTree again for folders that appear later. Stop
 * clears both together, since watch numbers mean nothing without their descriptor.
 */
#include "engine/platform/FolderWatcher.h"

#include <fmt/format.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/core/Log.h"

namespace Engine {
namespace {
namespace fs = std::filesystem;

constexpr const char* folderWatcherLog = "FolderWatcher";
// A finished write or a file moved into place: editors save either way. IN_CREATE only matters for folders,
// whose files must be watched from then on.
constexpr uint32_t watchedEvents = IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE | IN_DONT_FOLLOW | IN_ONLYDIR;

std::string JoinRelative(const std::string& folder, std::string_view name) {
    return folder.empty() ? std::string(name) : folder + "/" + std::string(name);
}

// inotify gives one path component; anything else would not name a file inside the watched folder.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}
}  // namespace

FolderWatcher::~FolderWatcher() { Stop(); }

void FolderWatcher::Stop() {
    if (descriptor >= 0) close(descriptor);
    descriptor = -1;
    folders.clear();
}

bool FolderWatcher::Start(const fs::path& folder) {
    Stop();
    std::error_code error;
    fs::path canonical = fs::canonical(folder, error);
    if (error || !fs::is_directory(canonical, error)) {
        Log::Error(folderWatcherLog, fmt::format("cannot watch {}: not a folder", folder.string()));
        return false;
    }
    // IN_NONBLOCK is what lets the read loop in Poll end with EAGAIN instead of stalling the
    // caller.
    descriptor = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (descriptor < 0) {
        Log::Error(folderWatcherLog,
                   fmt::format("cannot watch {}: {}", folder.string(), std::system_category().message(errno)));
        return false;
    }
    root = canonical;
    WatchTree("");
    // Only a failed watch on the root leaves the map empty; a subfolder that cannot be watched is
    // logged and the rest still works.
    if (folders.empty()) {
        Stop();
        return false;
    }
    return true;
}

void FolderWatcher::WatchTree(const std::string& relative) {
    fs::path path = relative.empty() ? root : root / relative;
    int watch = inotify_add_watch(descriptor, path.c_str(), watchedEvents);
    if (watch < 0) {
        Log::Error(folderWatcherLog,
                   fmt::format("cannot watch {}: {}", path.string(), std::system_category().message(errno)));
        return;
    }
    // The watch exists before the folder is listed, so a subfolder made in between is still
    // noticed. Adding a folder twice does no harm: inotify returns the same number, and this
    // assignment overwrites the path, as when "a" is renamed to "b" inside the root.
    folders[watch] = relative;
    std::error_code error;
    for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
        // A link to a folder could lead outside the root: only real folders are followed.
        if (it->is_symlink(error) || !it->is_directory(error)) continue;
        std::string name = it->path().filename().string();
        if (IsPlainName(name)) WatchTree(JoinRelative(relative, name));
    }
}

std::vector<std::string> FolderWatcher::Poll() {
    std::vector<std::string> changed;
    if (descriptor < 0) return changed;
    alignas(inotify_event) std::array<char, 16384> buffer;
    for (;;) {
        ssize_t length = read(descriptor, buffer.data(), buffer.size());
        if (length <= 0) break;  // EAGAIN: nothing more this frame
        for (ssize_t at = 0; at < length;) {
            inotify_event event;
            std::memcpy(&event, buffer.data() + at, sizeof event);
            // The kernel pads the name with zero bytes up to event.len, so strnlen finds its real
            // end.
            std::string_view name(buffer.data() + at + sizeof event, strnlen(buffer.data() + at + sizeof event, event.len));
            at += ssize_t(sizeof event + event.len);
            if (event.mask & IN_Q_OVERFLOW)
                Log::Warning(folderWatcherLog, "too many changes at once: some were missed; save the file again");
            // IN_IGNORED means the kernel has dropped the watch, for example after the folder was
            // deleted. An overflow event carries watch number -1, so the lookup below finds
            // nothing and skips both.
            if (event.mask & IN_IGNORED) folders.erase(event.wd);
            auto folder = folders.find(event.wd);
            if (folder == folders.end() || !IsPlainName(name)) continue;
            std::string relative = JoinRelative(folder->second, name);
            if (event.mask & IN_ISDIR) {
                if (event.mask & (IN_CREATE | IN_MOVED_TO)) WatchTree(relative);
                continue;
            }
            if ((event.mask & (IN_CLOSE_WRITE | IN_MOVED_TO)) && std::ranges::find(changed, relative) == changed.end())
                changed.push_back(std::move(relative));
        }
    }
    return changed;
}

}  // namespace Engine
