#pragma once
#include <string>

namespace Engine {

class Scene;

/// Reads `assets/<path>.json`, {"entities": [...]}, into a scene: each entry is an entity template object, or
/// {"template": "Templates/X", ...} with overrides over that template (the same as "base"). The reader
/// Scenes::SetReader installs at start-up.
class SceneFile {
public:
    /// Places the entities at the root of `scene`, which Scenes has made active for the load. False (with a logged
    /// error) when the file is missing or is not a scene; a broken entry is reported and left out.
    static bool Read(Scene& scene, const std::string& path);
};

}  // namespace Engine
