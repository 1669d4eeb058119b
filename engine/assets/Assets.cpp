/*
 * Maps asset paths to shared objects in one process-wide state: the root folder, a loader per
 * type, a cache keyed by the path as asked for, and a revision counter. A load checks the path,
 * then the cache, then tries candidate files on disk and stores the outcome, a failed read
 * included. A reload finds the entries by the file they came from, builds a new object for each,
 * and either copies it over the old one or swaps it in and raises the revision. The root must be
 * set, and a loader registered for types that are not JSON assets, before a load can succeed.
 */
#include "engine/assets/Assets.h"

#include <fmt/format.h>
#include <algorithm>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/core/Log.h"

namespace Engine {
namespace {
using AssetsJsonFactory = std::shared_ptr<void> (*)(const JsonValue&, const std::string&, std::vector<std::string>*);
// The asset is held without its type, so `type` is what makes the cast in Load<T> valid. `file`
// can differ from the cache key: "X" may have been read from "X.json", and Reload matches on the
// file.
struct Entry {
    std::type_index type;
    std::shared_ptr<void> asset;  // null: the file failed to load, and that was reported
    std::string file;             // the file it was read from, relative to the root
    AssetsJsonFactory json = nullptr;  // set when it was read as a JSON record
};
struct Loader {
    std::vector<std::string> extensions;  // with the dot
    std::function<std::shared_ptr<void>(const std::filesystem::path&)> load;
    // Null when the type was registered with Replace or cannot be copy-assigned; Reload then swaps
    // the pointer instead of copying into the old object.
    void (*assign)(void*, const void*) = nullptr;
};
struct AssetsState {
    std::filesystem::path root;
    std::unordered_map<std::string, Entry> cache;  // by the path as asked for
    std::unordered_map<std::type_index, Loader> loaders;
    // Assets a reload replaced: raw pointers into them may still be held, so they live until Reset.
    std::vector<std::shared_ptr<void>> retired;
    // Compared by AssetRef with the value it saw at its last load; a difference makes it look its
    // asset up again.
    uint64_t revision = 0;
};
AssetsState& SharedAssetsState() {
    static AssetsState state;
    return state;
}

// An existing but empty file gives an empty string; nullopt means that it could not be opened.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

std::string Join(const std::vector<std::string>& items) {
    std::string joined;
    for (auto& item : items) joined += joined.empty() ? item : ", " + item;
    return joined;
}
}  // namespace

// Leaves the cache alone: assets already loaded stay as they are, while later loads and reloads
// read under the new root.
void Assets::SetRoot(std::filesystem::path root) { SharedAssetsState().root = std::move(root); }

const std::filesystem::path& Assets::Root() { return SharedAssetsState().root; }

bool Assets::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    // Compares whole segments, so "a/../b" is refused at its second segment while "a..b/c" passes.
    while (!path.empty()) {
        size_t slash = path.find('/');
        if (path.substr(0, slash) == "..") return false;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return true;
}

std::optional<JsonValue> Assets::ReadJson(std::string_view file) {
    if (!IsSafePath(file)) {
        Log::Error("Assets", fmt::format("refused asset path '{}': it must stay inside the assets folder", file));
        return std::nullopt;
    }
    std::optional<std::string> text = ReadFile(SharedAssetsState().root / file);
    if (!text) {
        Log::Error("Assets", fmt::format("cannot read '{}' under '{}'", file, SharedAssetsState().root.string()));
        return std::nullopt;
    }
    std::string error;
    std::optional<JsonValue> document = JsonValue::Parse(*text, error);
    if (!document) Log::Error("Assets", fmt::format("{}: {}", file, error));
    return document;
}

// The order of the checks matters: a cached path answers without touching the disk or needing a
// loader, and a cached failure answers with null here. A missing loader, an unset root or a
// missing file returns before anything is cached, so the same call can succeed later.
std::shared_ptr<void> Assets::LoadErased(std::string_view path, std::type_index type, JsonFactory json) {
    auto& state = SharedAssetsState();
    if (!IsSafePath(path)) {
        Log::Error("Assets", fmt::format("refused asset path '{}': it must stay inside the assets folder", path));
        return nullptr;
    }
    std::string key(path);
    if (auto cached = state.cache.find(key); cached != state.cache.end())
        return cached->second.type == type ? cached->second.asset : nullptr;

    auto loader = state.loaders.find(type);
    std::vector<std::string> extensions;
    if (loader != state.loaders.end()) extensions = loader->second.extensions;
    // Added last, so when both files exist a registered extension wins over the JSON record.
    if (json) extensions.emplace_back(".json");
    if (extensions.empty()) {
        Log::Error("Assets", fmt::format("cannot load '{}': no loader is registered for its type", path));
        return nullptr;
    }
    if (state.root.empty()) {
        Log::Error("Assets", fmt::format("cannot load '{}': the assets folder is not set", path));
        return nullptr;
    }

    // A path that already ends in one of the extensions names its file; otherwise each extension is tried in turn.
    std::string asked = std::filesystem::path(key).extension().string();
    std::vector<std::string> candidates;
    // "hero.json" for a JSON asset is tried as that one file. "hero.v2" ends in no known
    // extension, so the extensions are appended to the full name: "hero.v2.json".
    for (auto& extension : extensions)
        if (extension == asked) candidates = {key};
    if (candidates.empty())
        for (auto& extension : extensions) candidates.push_back(key + extension);

    for (auto& file : candidates) {
        std::filesystem::path full = state.root / file;
        std::error_code error;
        // With the error code this overload does not throw; a path that cannot be examined counts
        // as absent and the next candidate is tried.
        if (!std::filesystem::is_regular_file(full, error)) continue;
        std::shared_ptr<void> asset;
        // For a type with a JSON factory, a .json file goes to that factory even if its loader
        // lists .json too.
        bool asJson = json && full.extension() == ".json";
        if (asJson) {
            if (std::optional<JsonValue> document = ReadJson(file)) asset = json(*document, file, nullptr);
        } else {
            asset = loader->second.load(full);
        }
        // A file that is there but cannot be read stays unreadable until the assets change, so the failure is
        // kept too: its error is reported once, not by every user of the asset.
        state.cache.insert_or_assign(key, Entry{type, asset, file, asJson ? json : nullptr});
        return asset;
    }
    Log::Error("Assets", fmt::format("asset '{}' not found under '{}' (tried {})", path, state.root.string(), Join(candidates)));
    return nullptr;
}

void Assets::RegisterErased(std::type_index type, std::vector<std::string> extensions, ErasedLoader load,
                            Assign assign) {
    // std::filesystem reports an extension with its dot, so "svg" has to become ".svg" to match in
    // LoadErased. Registering a type again replaces its earlier loader.
    for (auto& extension : extensions)
        if (!extension.empty() && extension.front() != '.') extension.insert(extension.begin(), '.');
    SharedAssetsState().loaders.insert_or_assign(type, Loader{std::move(extensions), std::move(load), assign});
}

Assets::EReloadResult Assets::Reload(std::string_view file) {
    auto& state = SharedAssetsState();
    if (!IsSafePath(file)) {
        Log::Error("Assets", fmt::format("refused to reload '{}': it must stay inside the assets folder", file));
        return EReloadResult::Refused;
    }
    // Sorted, so a file cached under two paths ("X" and "X.json") reloads in the same order every run.
    std::vector<std::string> keys;
    // Entries whose first load failed match as well, so a corrected file can bring them to life.
    // Working from copied keys keeps the loop below valid if a factory or loader adds entries to
    // the cache while it runs.
    for (auto& [key, entry] : state.cache)
        if (entry.file == file) keys.push_back(key);
    std::ranges::sort(keys);
    if (keys.empty()) return EReloadResult::NotLoaded;

    std::filesystem::path full = state.root / std::string(file);
    EReloadResult result = EReloadResult::Reloaded;
    bool replaced = false;
    for (const std::string& key : keys) {
        Entry& entry = state.cache.at(key);
        std::shared_ptr<void> fresh;
        std::string problem;
        // Parses here instead of calling ReadJson so that the reason ends up in the single message
        // logged below.
        if (entry.json) {
            std::string error;
            std::optional<std::string> text = ReadFile(full);
            std::optional<JsonValue> document = text ? JsonValue::Parse(*text, error) : std::nullopt;
            if (!text) problem = "cannot be read";
            else if (!document) problem = error;
            std::vector<std::string> errors;
            if (document) fresh = entry.json(*document, entry.file, &errors);
            // A record with errors was still built, with defaults in the bad fields, so it has to
            // be dropped explicitly.
            if (!errors.empty()) {
                problem = errors.front();
                fresh.reset();
            }
        } else if (auto loader = state.loaders.find(entry.type); loader != state.loaders.end()) {
            fresh = loader->second.load(full);  // a loader logs its own failure
        }
        if (!fresh) {
            Log::Error("Assets", fmt::format("{}: not reloaded, the last good version stays in use{}{}", file,
                                             problem.empty() ? "" : ": ", problem));
            // One failing key makes the whole result Failed, even when another key of the same
            // file was replaced.
            result = EReloadResult::Failed;
            continue;
        }
        auto loader = state.loaders.find(entry.type);
        // Copying in place needs an old object to copy into. An entry that had failed before takes
        // the new pointer instead, as JSON records do.
        if (entry.asset && !entry.json && loader != state.loaders.end() && loader->second.assign) {
            loader->second.assign(entry.asset.get(), fresh.get());
        } else {
            if (entry.asset) state.retired.push_back(std::move(entry.asset));
            entry.asset = std::move(fresh);
        }
        replaced = true;
    }
    // Raised once per call however many keys were replaced, and after an in-place copy too.
    if (replaced) ++state.revision;
    return result;
}

uint64_t Assets::Revision() { return SharedAssetsState().revision; }

// A count of 1 means that the cache is the sole owner. Failed entries hold null, whose count is 0,
// so they stay remembered. Retired assets are not touched.
void Assets::ReleaseUnused() {
    // Dropping one asset can release others it held (a template its base), so repeat until nothing changes.
    while (std::erase_if(SharedAssetsState().cache, [](auto& item) { return item.second.asset.use_count() == 1; }) > 0) {
    }
}

// Destroys retired assets that have no other owner, so raw pointers into them must be gone by now.
// The root has to be set again before the next load.
void Assets::Reset() {
    auto& state = SharedAssetsState();
    state.cache.clear();
    state.retired.clear();
    state.revision = 0;
    state.loaders.clear();
    state.root.clear();
}

}  // namespace Engine
