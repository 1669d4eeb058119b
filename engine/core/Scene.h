#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {

class Entity;

/// Per-scene state that another module keeps beside a scene (the physics world, for one).
class SceneExtension {
public:
    virtual ~SceneExtension() = default;
};

/// A loaded scene: owns its root entities. The first scene (index 0) stays for the whole run.
class Scene {
public:
    Scene(std::string path, int handle) : path(std::move(path)), handle(handle) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// The path it was loaded from (relative to assets/, without extension), or the first scene's name.
    [[nodiscard]] const std::string& Path() const { return path; }
    /// Unique for the run.
    [[nodiscard]] int Handle() const { return handle; }
    [[nodiscard]] const std::vector<Entity*>& Roots() const { return roots; }
    [[nodiscard]] bool IsLoaded() const { return loaded; }

    /// The extension of type T, created on first use; lives and dies with the scene.
    template <typename T>
    T& Extension() {
        auto& slot = extensions[std::type_index(typeid(T))];
        if (!slot) slot = std::make_unique<T>(*this);
        return static_cast<T&>(*slot);
    }
    template <typename T>
    [[nodiscard]] T* FindExtension() const {
        auto it = extensions.find(std::type_index(typeid(T)));
        return it == extensions.end() ? nullptr : static_cast<T*>(it->second.get());
    }

private:
    friend class World;
    friend class Scenes;
    friend class Transform;
    friend class Entity;
    std::string path;
    int handle;
    bool loaded = true;
    std::vector<Entity*> roots;  // owned: deleted by the world when destroyed
    std::unordered_map<std::type_index, std::unique_ptr<SceneExtension>> extensions;
};

}  // namespace Engine
