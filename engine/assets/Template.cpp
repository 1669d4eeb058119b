/*
 * Turns an entity template document into a tree of nodes. FromJson starts from a copy of the base
 * template's finished tree, if there is one; Apply lays the document over it node by node, Finish
 * then fills in paths and message locations, and Check reads the file's own components into
 * throwaway instances to report wrong values. A bad entry is logged and passed over while the rest
 * of the tree is kept. The `reading` list is shared by nested loads and holds the chain of
 * templates waiting for their base. PeekComponent works later, on the finished root.
 */
#include "engine/assets/Template.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <map>

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Templates.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

// Apply fills this from the node, reads the document over it and copies it back, so a key that is
// not written keeps the node's value.
struct TransformValues {
    Vector3 position{};
    float rotation = 0;
    Vector3 scale{1, 1, 1};

    void Reflect(Fields& f) {
        f.Field("position", position);
        f.Field("rotation", rotation);
        f.Field("scale", scale);
    }
};

/// The entity's own keys of a template object; "base", "components" and "children" are read by hand.
struct EntityValues {
    std::string name;
    // Held as raw JSON because it may be a number or a layer name; null means the key was not
    // given.
    JsonValue layer;
    bool active = true;
    TransformValues transform;

    void Reflect(Fields& f) {
        f.Field("name", name);
        f.Field("layer", layer);
        f.Field("active", active);
        f.Field("transform", transform);
    }
};

/// Templates whose base is being read, as asset paths without ".json": a base that leads back is refused.
std::vector<std::string> reading;

// Makes a source such as "Templates/Unit.json" comparable with an authored base path
// "Templates/Unit".
std::string AssetKey(std::string_view path) {
    if (path.ends_with(".json")) path.remove_suffix(5);
    return std::string(path);
}

void Report(std::string_view source, std::string_view entityPath, std::string_view field, std::string_view message) {
    Log::Error("Assets", fmt::format("{}: entity '{}', field '{}': {}", source, entityPath, field, message));
}

/// Applies an override the way reading it after the base would: objects merge key by key, anything else replaces.
void Merge(JsonValue& into, const JsonValue& override) {
    // {"a": {"x": 1, "y": 2}} overridden by {"a": {"y": 3}} gives {"a": {"x": 1, "y": 3}}. A null
    // in the override is a value like any other: it replaces, and does not remove the key.
    if (!into.IsObject() || !override.IsObject()) {
        into = override;
        return;
    }
    for (auto& [key, value] : override.Members()) {
        if (JsonValue* existing = into.Find(key)) Merge(*existing, value);
        else into.Set(key, value);
    }
}

std::string ChildPath(const std::string& parentPath, const std::string& name) {
    return parentPath.empty() ? name : parentPath + "/" + name;
}

}  // namespace

Template::~Template() = default;

std::shared_ptr<Template> Template::FromJson(const JsonValue& document, const std::string& source) {
    if (!document.IsObject()) {
        Log::Error("Assets", fmt::format("{}: expected an entity template object, got {}", source, document.Describe()));
        return nullptr;
    }
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<Template> result(new Template());
    result->source = source;
    // "Templates/Unit.json" gives "Unit". The name of a loaded base's root replaces it, and the
    // document's own "name" replaces either.
    result->root.name = std::filesystem::path(source).stem().string();
    // The order of these steps matters: ApplyBase overwrites the whole root, so it must precede
    // Apply; Finish needs the final names; Check looks up references in the complete tree, and
    // `own` points into `document`, so it has to run before this returns.
    if (const JsonValue* base = document.Find("base")) result->ApplyBase(*base);
    std::vector<OwnComponent> own;
    result->Apply(result->root, document, {}, own);
    result->Finish(result->root, {});
    result->Check(own);
    return result;
}

// On any failure the root stays as it was, and the document is then read as if it named no base.
void Template::ApplyBase(const JsonValue& authored) {
    if (!authored.IsString() || authored.AsString().empty()) {
        Report(source, root.name, "base", fmt::format("expected a template path, got {}", authored.Describe()));
        return;
    }
    const std::string& path = authored.AsString();
    std::string self = AssetKey(source);
    // The first test catches a template that names itself, the second a longer loop: while A waits
    // for its base B, `reading` holds A, so B is refused A as a base. B is then finished without
    // one, and A can still build on B.
    if (self == AssetKey(path) || std::find(reading.begin(), reading.end(), AssetKey(path)) != reading.end()) {
        Report(source, root.name, "base", fmt::format("base template '{}' leads back to this template; it is left out", path));
        return;
    }
    reading.push_back(self);
    base = Assets::Load<Template>(path);
    reading.pop_back();
    if (!base) {
        Report(source, root.name, "base", fmt::format("base template '{}' could not be loaded; it is left out", path));
        return;
    }
    // A deep copy, so overrides never reach the base. The copied entries still point at the file
    // names of the templates that set them, which is why `base` must be held as long as this
    // template lives.
    root = base->root;
}

void Template::Apply(Node& node, const JsonValue& object, const std::string& parentPath, std::vector<OwnComponent>& own) {
    // Only the keys present change what the base gave: the override reads on top of the values so far.
    EntityValues values{node.name, {}, node.active, {node.position, node.rotation, node.scale}};
    std::string path = ChildPath(parentPath, node.name);
    std::string location = fmt::format("entity '{}'", path);
    FieldsContext context;
    context.source = source;
    context.location = location;
    Fields::Read(object, values, context);
    node.name = values.name;
    node.active = values.active;
    node.position = values.transform.position;
    node.rotation = values.transform.rotation;
    node.scale = values.transform.scale;
    // Worked out again because the document may have renamed the node; messages from here on and
    // the children's paths use the new name.
    path = ChildPath(parentPath, node.name);
    // The range is checked before narrowing to int. A number is taken as given, only names are
    // looked up, and when the key is absent the value is null and the node keeps its layer.
    if (values.layer.IsInteger() && values.layer.AsInteger() >= 0 && values.layer.AsInteger() <= INT32_MAX) {
        node.layer = int(values.layer.AsInteger());
    } else if (values.layer.IsString() && Templates::FindLayer(values.layer.AsString())) {
        node.layer = *Templates::FindLayer(values.layer.AsString());
    } else if (!values.layer.IsNull()) {
        Report(source, path, "layer", fmt::format("unknown layer {}", values.layer.Describe()));
    }

    if (const JsonValue* components = object.Find("components"); components && !components->IsArray()) {
        Report(source, path, "components", fmt::format("expected a list, got {}", components->Describe()));
    } else if (components) {
        std::map<std::string, size_t, std::less<>> seen;  // entries of each type in this object so far
        for (size_t i = 0; i < components->Items().size(); ++i) {
            const JsonValue& item = components->Items()[i];
            std::string field = fmt::format("components[{}]", i);
            // Find gives null on anything that is not an object, so a bare string or number in the
            // list is reported here too.
            const JsonValue* type = item.Find("type");
            if (!type || !type->IsString()) {
                Report(source, path, field, fmt::format("expected a component with a \"type\", got {}", item.Describe()));
                continue;
            }
            const std::string& typeName = type->AsString();
            // Only known types get into `own`, and Check relies on that when it dereferences what
            // Create returns.
            if (!ComponentTypes::Contains(typeName)) {
                Report(source, path, field + ".type", fmt::format("unknown component type '{}'; the component is left out", typeName));
                continue;
            }
            // The n-th component of a type overrides the base's n-th component of that type; more are added.
            size_t occurrence = seen[typeName]++;
            ComponentEntry* entry = nullptr;
            // `occurrence` counts down on entries of this type only. With Light, Health, Light in
            // the base, the second Light written here starts at 1: the first Light lowers it to 0,
            // Health leaves it alone, and the last Light matches. A third Light runs off the end
            // and is added.
            for (auto& existing : node.components)
                if (existing.type == typeName && occurrence-- == 0) {
                    entry = &existing;
                    break;
                }
            if (!entry) entry = &node.components.emplace_back(ComponentEntry{typeName});
            // A new entry's fields are null, so the merge copies the whole object, "type" and
            // "enabled" included.
            Merge(entry->fields, item);
            entry->source = &source;
            // Keeps the object as written in this file, not the merged one, so that Check does not
            // repeat complaints about the base's values.
            own.push_back({&item, typeName, fmt::format("entity '{}', component '{}'", path, typeName)});
            if (const JsonValue* enabled = item.Find("enabled")) {
                if (enabled->IsBool()) entry->enabled = enabled->AsBool();
                else Report(source, path, field + ".enabled", fmt::format("expected true or false, got {}", enabled->Describe()));
            }
        }
    }

    if (const JsonValue* children = object.Find("children"); children && !children->IsArray()) {
        Report(source, path, "children", fmt::format("expected a list, got {}", children->Describe()));
    } else if (children) {
        for (size_t i = 0; i < children->Items().size(); ++i) {
            const JsonValue& item = children->Items()[i];
            if (!item.IsObject()) {
                Report(source, path, fmt::format("children[{}]", i), fmt::format("expected an entity object, got {}", item.Describe()));
                continue;
            }
            // A child overrides the base's child of the same name; a child with a new name (or none) is added.
            const JsonValue* name = item.Find("name");
            std::string childName = name && name->IsString() ? name->AsString() : std::string();
            auto match = std::find_if(node.children.begin(), node.children.end(),
                                      [&](const Node& child) { return !childName.empty() && child.name == childName; });
            Node& child = match != node.children.end() ? *match : node.children.emplace_back();
            if (match == node.children.end()) child.name = childName.empty() ? "Entity" : childName;
            // Passing the same `own` down collects the components of the whole document in one
            // list.
            Apply(child, item, path, own);
        }
    }
}

// Runs over the entire tree, nodes copied from the base included, because renaming the root
// changes every path below it: "Unit/Body" becomes "Tank/Body".
void Template::Finish(Node& node, const std::string& parentPath) {
    node.path = ChildPath(parentPath, node.name);
    for (auto& entry : node.components) entry.location = fmt::format("entity '{}', component '{}'", node.path, entry.type);
    for (auto& child : node.children) Finish(child, node.path);
}

// Paths here start below the root, unlike Node::path: "Body/Gun" finds the node whose path is
// "Unit/Body/Gun". Both "." and an empty path give the root, and among siblings of one name the
// first is taken.
const Template::Node* Template::FindNode(const std::string& path) const {
    if (path == ".") return &root;
    const Node* current = &root;
    std::string_view rest = path;
    while (current && !rest.empty()) {
        size_t slash = rest.find('/');
        std::string_view part = rest.substr(0, slash);
        auto next = std::find_if(current->children.begin(), current->children.end(), [&](const Node& n) { return n.name == part; });
        current = next == current->children.end() ? nullptr : &*next;
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    }
    return current;
}

void Template::Check(const std::vector<OwnComponent>& own) const {
    // This file's component objects are read once into detached instances to report wrong values; the base's were
    // checked when the base was read. References are checked against the finished tree.
    FieldsContext context;
    context.source = source;
    // Only checks that the path leads somewhere. Nothing is assigned, and null or an empty string
    // passes as a reference left unset.
    context.readReference = [this](Fields& fields, const JsonValue& authored, ReferenceRequest&&) {
        if (authored.IsNull() || (authored.IsString() && authored.AsString().empty())) return;
        if (!authored.IsString()) fields.Error(fmt::format("expected an entity path, got {}", authored.Describe()));
        else if (!FindNode(authored.AsString()))
            fields.Error(fmt::format("no entity at path '{}' in this template; the reference is left empty", authored.AsString()));
    };
    for (auto& component : own) {
        std::unique_ptr<Component> instance = ComponentTypes::Create(component.type);
        context.location = component.location;
        Fields::Read(*component.object, *instance, context);
    }
}

// `matches` needs a live object to test, so an instance is created for each entry in turn and
// dropped if it does not match; fields are read only for the one returned. They are the merged
// fields, so base values and overrides both show. A disabled component is still returned, with its
// flag set accordingly.
std::unique_ptr<Component> Template::PeekComponent(bool (*matches)(const Component&)) const {
    FieldsContext context;
    context.report = false;  // checked when the template was read
    context.readReference = [](Fields&, const JsonValue&, ReferenceRequest&&) {};
    for (auto& entry : root.components) {
        std::unique_ptr<Component> instance = ComponentTypes::Create(entry.type);
        if (!instance || !matches(*instance)) continue;
        Fields::Read(entry.fields, *instance, context);
        instance->SetEnabled(entry.enabled);
        return instance;
    }
    return nullptr;
}

}  // namespace Engine
