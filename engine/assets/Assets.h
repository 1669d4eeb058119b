#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/assets/JsonValue.h"

namespace Engine {

/// Asset types read from a JSON file without a registered loader: either `static std::shared_ptr<T>
/// FromJson(const JsonValue& document, const std::string& source)` (Template) or a default-constructible record
/// with Reflect(Fields&) (parameter assets, data banks), read field by field.
template <typename T>
concept JsonAsset = requires(const JsonValue& document, const std::string& source) {
    { T::FromJson(document, source) } -> std::convertible_to<std::shared_ptr<T>>;
} || (Reflectable<T> && std::is_default_constructible_v<T>);

/// Authored files under the assets folder, loaded by path and cached. Paths are relative to the root and use '/';
/// they come from authored data, so a path that leaves the root ("..", absolute) is refused with an error.
class Assets {
public:
    /// The folder holding Templates/, Scenes/, ... (found from the executable or given with --assets).
    static void SetRoot(std::filesystem::path root);
    [[nodiscard]] static const std::filesystem::path& Root();

    /// The asset at `assets/<path>`; the extension may be left out (the loaders of T are tried, then .json for JSON
    /// assets). Loaded once and shared: the cache holds it until ReleaseUnused or Reset. Returns null when the path is
    /// cached as an asset of another type (silently), and null with a logged error when it is missing or unreadable.
    /// A file that is there but fails to load is remembered as failed (until Reset): later calls return null without
    /// reporting it again. A missing file is not remembered, so the next call looks again.
    template <typename T>
    [[nodiscard]] static std::shared_ptr<T> Load(std::string_view path) {
        JsonFactory json = nullptr;
        if constexpr (JsonAsset<T>) json = &LoadJson<T>;
        return std::static_pointer_cast<T>(LoadErased(path, std::type_index(typeid(T)), json));
    }

    /// Lets Load<T> read files with these extensions (".svg" or "svg"); the module owning T registers it at start-up.
    /// `load` receives the full file path and returns null (after logging why) when it cannot read the file.
    /// With `reload` InPlace, a live reload copies the new asset over the cached one, so everything already
    /// holding it shows the new one (sprites on screen); with Replace the cache takes the new object and holders
    /// keep the old one (a sound that is playing).
    enum class EReload { Replace, InPlace };
    template <typename T>
    static void RegisterLoader(std::vector<std::string> extensions,
                               std::function<std::shared_ptr<T>(const std::filesystem::path&)> load,
                               EReload reload = EReload::Replace) {
        Assign assign = nullptr;
        if constexpr (std::is_copy_assignable_v<T>)
            if (reload == EReload::InPlace)
                assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
        RegisterErased(std::type_index(typeid(T)), std::move(extensions),
                       [load = std::move(load)](const std::filesystem::path& file) -> std::shared_ptr<void> { return load(file); },
                       assign);
    }

    /// What Reload did with a changed file.
    enum class EReloadResult {
        /// Nothing loaded from this file is cached: the next Load reads it anyway.
        NotLoaded,
        Reloaded,
        /// The new file does not load (its error is logged once): the last good asset stays in use.
        Failed,
        /// The path is not a safe relative path inside the root (logged).
        Refused,
    };
    /// Reads `file` (relative to the root, extension included) again for every cached asset it was loaded from.
    /// A JSON record with any authoring error is refused whole, so a half-edited file never replaces good data.
    /// The asset replaced stays alive until Reset, so a pointer taken into it before never dangles. Call between
    /// frames (the frame loop's input stage), never from a hook that is using the asset.
    static EReloadResult Reload(std::string_view file);
    /// Goes up by one whenever Reload replaces an asset: holders of a loaded asset (AssetRef, the game's banks and
    /// parameters) load it again when it has changed.
    [[nodiscard]] static uint64_t Revision();

    /// Drops every cached asset that nothing outside the cache holds.
    static void ReleaseUnused();
    /// Forgets the cache, the registered loaders and the root (program end, test teardown).
    static void Reset();

    /// True for a relative path that stays inside the root: no "..", no leading '/', no '\', not empty.
    [[nodiscard]] static bool IsSafePath(std::string_view path);
    /// Reads and parses `assets/<file>` (extension included) without caching it; null after a logged error.
    [[nodiscard]] static std::optional<JsonValue> ReadJson(std::string_view file);

private:
    using ErasedLoader = std::function<std::shared_ptr<void>(const std::filesystem::path&)>;
    using Assign = void (*)(void* to, const void* from);
    /// `errors`: null on a first load (problems are logged and defaults used); set on a reload, where problems are
    /// collected instead of logged and any of them refuses the new record.
    using JsonFactory = std::shared_ptr<void> (*)(const JsonValue& document, const std::string& source,
                                                  std::vector<std::string>* errors);

    template <typename T>
    static std::shared_ptr<void> LoadJson(const JsonValue& document, const std::string& source,
                                          std::vector<std::string>* errors) {
        if constexpr (requires { T::FromJson(document, source); }) {
            return T::FromJson(document, source);
        } else {
            auto record = std::make_shared<T>();
            FieldsContext context;
            context.source = source;
            context.report = errors == nullptr;
            context.errors = errors;
            Fields::Read(document, *record, context);
            return record;
        }
    }

    static std::shared_ptr<void> LoadErased(std::string_view path, std::type_index type, JsonFactory json);
    static void RegisterErased(std::type_index type, std::vector<std::string> extensions, ErasedLoader load,
                               Assign assign);
};

}  // namespace Engine
