#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/Assets.h"

namespace Engine {

/// A typed reference to an asset by its path under assets/ (authored as a path string); the asset is loaded on
/// first use and kept; after a live reload has changed any asset (Assets::Revision) it is looked up again, so it
/// follows a reloaded file. Sprites, clips and materials are AssetRef<Sprite>, ... with loaders from their modules.
template <typename T>
class AssetRef {
public:
    AssetRef() = default;
    explicit AssetRef(std::string path) : path(std::move(path)) {}

    [[nodiscard]] const std::string& Path() const { return path; }
    void SetPath(std::string value) {
        path = std::move(value);
        loaded.reset();
        loadedRevision = 0;
    }
    [[nodiscard]] bool IsSet() const { return !path.empty(); }
    /// The asset, or null when the path is empty or the asset cannot be loaded (logged; tried again on the next call).
    [[nodiscard]] std::shared_ptr<T> Get() const {
        if ((!loaded || loadedRevision != Assets::Revision()) && !path.empty()) {
            loaded = Assets::Load<T>(path);
            loadedRevision = Assets::Revision();
        }
        return loaded;
    }

private:
    std::string path;
    mutable std::shared_ptr<T> loaded;
    mutable uint64_t loadedRevision = 0;
};

}  // namespace Engine
