#pragma once
#include <memory>
#include <string>

#include "engine/assets/Assets.h"

namespace Engine {

/// A typed reference to an asset by its path under assets/ (authored as a path string); the asset is loaded on
/// first use and kept. Sprites, clips and materials are AssetRef<Sprite>, ... with loaders from their modules.
template <typename T>
class AssetRef {
public:
    AssetRef() = default;
    explicit AssetRef(std::string path) : path(std::move(path)) {}

    [[nodiscard]] const std::string& Path() const { return path; }
    void SetPath(std::string value) {
        path = std::move(value);
        loaded.reset();
    }
    [[nodiscard]] bool IsSet() const { return !path.empty(); }
    /// The asset, or null when the path is empty or the asset cannot be loaded (logged; tried again on the next call).
    [[nodiscard]] std::shared_ptr<T> Get() const {
        if (!loaded && !path.empty()) loaded = Assets::Load<T>(path);
        return loaded;
    }

private:
    std::string path;
    mutable std::shared_ptr<T> loaded;
};

}  // namespace Engine
