#pragma once
#include <string>

namespace Engine {

/// A scene by its path under assets/ without the extension ("Scenes/Battle"), as Scenes::Load takes it.
class SceneRef {
public:
    SceneRef() = default;
    explicit SceneRef(std::string path) : path(std::move(path)) {}

    [[nodiscard]] const std::string& Path() const { return path; }
    void SetPath(std::string value) { path = std::move(value); }
    [[nodiscard]] bool IsSet() const { return !path.empty(); }
    bool operator==(const SceneRef&) const = default;

private:
    std::string path;
};

}  // namespace Engine
