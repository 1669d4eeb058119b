#include "engine/assets/SceneFile.h"

#include <cassert>
#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"

namespace Engine {

bool SceneFile::Read(Scene& scene, const std::string& path) {
    assert(&Scenes::Current() == &scene && "SceneFile: Scenes makes the scene being read active");
    (void)scene;
    std::string file = path + ".json";
    std::optional<JsonValue> document = Assets::ReadJson(file);
    if (!document) return false;
    const JsonValue* entities = document->Find("entities");
    if (!entities || !entities->IsArray()) {
        Log::Error("Assets", fmt::format("{}: expected {{\"entities\": [...]}}, got {}", file, document->Describe()));
        return false;
    }
    for (const JsonValue& item : entities->Items()) {
        JsonValue entry = item;
        if (const JsonValue* base = entry.Find("template"); base && !entry.Find("base")) entry.Set("base", *base);
        if (std::shared_ptr<Template> entity = Template::FromJson(entry, file)) (void)Templates::Copy(*entity);
    }
    return true;
}

}  // namespace Engine
