#include "game/combat/GroundTemplateWriter.h"

#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include <fmt/format.h>
#include <unistd.h>

#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/render/SplineShape.h"
#include "game/combat/GroundGenerator.h"

namespace Tarvolin::Gameplay {
namespace {

/// A value as the template reader expects it, written by the same reflection that reads it back.
template <typename T>
Engine::JsonValue Authored(const T& value) {
    struct Holder {
        T value;
        void Reflect(Engine::Fields& fields) { fields.Field("value", value); }
    };
    Engine::JsonValue object;
    Engine::Fields::Write(Holder{value}, object);
    return *object.Find("value");
}

/// Finds, in the authored document, what a live entity of the copy was built from.
class DocumentEditor {
public:
    DocumentEditor(Engine::JsonValue& document, const Engine::Entity& copyRoot, const std::string& source)
        : document(document), copyRoot(copyRoot), source(source) {}

    /// Sets `key` of the entity's first component of `type`; false (with an error) when it has no place here.
    bool SetField(const Engine::Entity& entity, std::string_view type, std::string_view key, Engine::JsonValue value) {
        Engine::JsonValue* component = ComponentObject(entity, type);
        if (!component) return false;
        component->Set(key, std::move(value));
        return true;
    }

    /// Sets the authored local position of the transform's entity; false (with an error) when it has no place here.
    bool SetPosition(const Engine::Transform& transform) {
        Engine::JsonValue* object = EntityObject(transform.GetEntity());
        if (!object) return false;
        Engine::JsonValue* authored = object->Find("transform");
        if (!authored || !authored->IsObject()) authored = &object->Set("transform", Engine::JsonValue::Object{});
        authored->Set("position", Authored(transform.LocalPosition()));
        return true;
    }

private:
    /// The entity's object in the document, found by the names from the root; null (with an error) when the entity
    /// is not written out in this document.
    Engine::JsonValue* EntityObject(const Engine::Entity& entity) {
        std::vector<const Engine::Entity*> chain;
        for (const Engine::Entity* e = &entity; e != &copyRoot; e = &e->GetTransform().Parent()->GetEntity()) {
            // References in a template point inside it, so this only guards against a broken copy.
            if (!e->GetTransform().Parent()) {
                Engine::Log::Error("Ground",
                                   fmt::format("{}: entity '{}' is not part of the template", source, e->Name()));
                return nullptr;
            }
            chain.insert(chain.begin(), e);
        }
        Engine::JsonValue* node = &document;
        std::string path = copyRoot.Name();
        for (const Engine::Entity* e : chain) {
            path += "/" + e->Name();
            node = Child(*node, e->Name());
            if (!node) {
                Engine::Log::Error("Ground", fmt::format("{}: entity '{}' is not written out in this file (from a base "
                                                         "template?); its ground cannot be stored here",
                                                         source, path));
                return nullptr;
            }
        }
        return node;
    }

    /// The first component of `type` listed on the entity's object; null (with an error) when there is none.
    Engine::JsonValue* ComponentObject(const Engine::Entity& entity, std::string_view type) {
        Engine::JsonValue* object = EntityObject(entity);
        if (!object) return nullptr;
        if (Engine::JsonValue* components = object->Find("components"); components && components->IsArray())
            for (Engine::JsonValue& component : components->Items())
                if (const auto* name = component.Find("type"); name && name->IsString() && name->AsString() == type)
                    return &component;
        Engine::Log::Error("Ground", fmt::format("{}: entity '{}' lists no {} in this file; its ground cannot be "
                                                 "stored here",
                                                 source, entity.Name(), type));
        return nullptr;
    }

    static Engine::JsonValue* Child(Engine::JsonValue& parent, const std::string& name) {
        Engine::JsonValue* children = parent.Find("children");
        if (!children || !children->IsArray()) return nullptr;
        for (Engine::JsonValue& child : children->Items())
            if (const auto* own = child.Find("name"); own && own->IsString() && own->AsString() == name) return &child;
        return nullptr;
    }

    Engine::JsonValue& document;
    const Engine::Entity& copyRoot;
    const std::string& source;
};

/// Writes every generated value of the copy into the document; false when one of them has no place there. Each
/// value is stored as soon as its object is found, so no pointer into the document outlives an edit of it.
bool Store(DocumentEditor& editor, const GroundGenerator& generator) {
    const Engine::Entity& ground = generator.GetEntity();
    auto* collider = ground.Find<Engine::PolygonCollider>();
    if (!collider) {
        Engine::Log::Error("Ground", fmt::format("entity '{}' has a GroundGenerator but no PolygonCollider beside it "
                                                 "to hold the ground's outline",
                                                 ground.Name()));
        return false;
    }
    if (!editor.SetPosition(*generator.RoadRoot())) return false;
    if (!editor.SetField(ground, generator.TypeName(), "lastPos", Authored(generator.LastPos()))) return false;
    auto paths = std::vector<std::vector<Engine::Vector2>>{generator.ColliderOutline()};
    if (!editor.SetField(ground, collider->TypeName(), "paths", Authored(paths))) return false;
    for (const auto& shape : generator.RoadShapes()) {
        const Engine::Entity& entity = shape->GetEntity();
        if (!editor.SetPosition(shape->GetTransform()) ||
            !editor.SetField(entity, shape->TypeName(), "points", Authored(shape->Points())) ||
            !editor.SetField(entity, shape->TypeName(), "bottom", Authored(shape->Bottom())))
            return false;
    }
    return true;
}

std::optional<std::string> ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

/// Replaces the file whole: the text goes to a temporary file beside it, which is renamed over it only once
/// completely written, so an interrupted run leaves the old template.
bool ReplaceText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::path temporary = file;
    temporary += fmt::format(".{}.tmp", ::getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) {
            Engine::Log::Error("Ground", fmt::format("cannot write {}", temporary.string()));
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        Engine::Log::Error("Ground", fmt::format("cannot replace {}: {}", file.string(), error.message()));
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace

std::optional<Engine::JsonValue> GroundTemplateWriter::Regenerated(const Engine::JsonValue& document,
                                                                   const std::string& source) {
    std::shared_ptr<Engine::Template> authored = Engine::Template::FromJson(document, source);
    if (!authored) return std::nullopt;
    Engine::Entity& copy = Engine::Templates::Copy(*authored);
    std::optional<Engine::JsonValue> result;
    auto* generator = copy.FindBelow<GroundGenerator>(true);
    if (!generator) {
        Engine::Log::Error("Ground",
                           fmt::format("{}: no GroundGenerator in this template, nothing to generate", source));
    } else if (generator->Generate()) {
        Engine::JsonValue edited = document;
        DocumentEditor editor(edited, copy, source);
        if (Store(editor, *generator)) result = std::move(edited);
    }
    Engine::DestroyNow(&copy);
    return result;
}

bool GroundTemplateWriter::Regenerate(const std::filesystem::path& file, const std::string& source) {
    std::optional<std::string> text = ReadText(file);
    if (!text) {
        Engine::Log::Error("Ground", fmt::format("cannot read {}", file.string()));
        return false;
    }
    std::string error;
    std::optional<Engine::JsonValue> document = Engine::JsonValue::Parse(*text, error);
    if (!document) {
        Engine::Log::Error("Ground", fmt::format("{}: {}", source, error));
        return false;
    }
    std::optional<Engine::JsonValue> regenerated = Regenerated(*document, source);
    if (!regenerated || !ReplaceText(file, regenerated->Dump(2) + "\n")) return false;
    Engine::Log::Info("Ground", fmt::format("{}: ground regenerated", source));
    return true;
}

}  // namespace Tarvolin::Gameplay
