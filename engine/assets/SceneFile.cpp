#include "engine/assets/SceneFile.h"

#include <cassert>
#include <exception>
#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"

namespace Engine {
namespace {

/// "entities[2] ('Gate')": the entry as the author finds it in the file.
std::string EntryName(size_t index, const JsonValue& entry) {
    const JsonValue* name = entry.Find("name");
    if (name && name->IsString()) return fmt::format("entities[{}] ('{}')", index, name->AsString());
    return fmt::format("entities[{}]", index);
}

/// Whether the template an entry names loads; reports the entry and its "template" key when it does not.
bool LoadsTemplate(const std::string& file, size_t index, const JsonValue& entry, const JsonValue& used) {
    std::string problem;
    if (!used.IsString() || used.AsString().empty())
        problem = fmt::format("expected a template path, got {}", used.Describe());
    else if (!Assets::Load<Template>(used.AsString()))
        problem = fmt::format("template '{}' could not be loaded", used.AsString());
    if (problem.empty()) return true;
    Log::Error("Assets", fmt::format("{}: {}, field 'template': {}; the entry is left out", file,
                                     EntryName(index, entry), problem));
    return false;
}

}  // namespace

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
    for (size_t i = 0; i < entities->Items().size(); ++i) {
        JsonValue entry = entities->Items()[i];
        const JsonValue* used = entry.Find("template");
        if (used && !entry.Find("base")) {
            // Checked here, where the entry and the key the author wrote are known; the template itself would name
            // the scene and its own key "base".
            if (!LoadsTemplate(file, i, entry, *used)) continue;
            entry.Set("base", JsonValue(*used));
        }
        try {
            if (std::shared_ptr<Template> entity = Template::FromJson(entry, file)) (void)Templates::Copy(*entity);
        } catch (const std::exception& e) {
            const JsonValue* name = entry.Find("name");
            Log::Error("Assets", fmt::format("{}: entity '{}' threw while it was read or placed: {}; it is left out", file,
                                             name && name->IsString() ? name->AsString() : "?", e.what()));
        }
    }
    return true;
}

}  // namespace Engine
