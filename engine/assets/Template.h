#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/JsonValue.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

/// An entity template: an authored tree of entities with their components and field values (format in
/// assets/README.md), loaded with Assets::Load<Template>("Templates/Unit") and placed with Templates::Copy.
/// Authoring errors are logged once, when the template is read, and the template keeps everything else.
/// A template holds its base template (if any) for as long as it lives.
class Template {
public:
    /// Reads a template document; `source` names the file in messages ("Templates/Unit.json"). Null (with an error)
    /// when the document is not an object. The Assets loader of Template.
    [[nodiscard]] static std::shared_ptr<Template> FromJson(const JsonValue& document, const std::string& source);

    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;
    ~Template();

    struct ComponentEntry {
        std::string type;
        bool enabled = true;
        std::string location;  // "entity 'Unit/Body', component 'Health'", for messages
        /// The component's authored object with every override merged in: a key present in an override replaces the
        /// base's value, objects (records) merge key by key, lists and other values are replaced whole.
        JsonValue fields;
        const std::string* source = nullptr;  // the last file that set it (this template's or a base's)
    };
    struct Node {
        std::string name;
        std::string path;  // from the root, root included: "Unit/Body"
        int layer = 0;
        bool active = true;
        Vector3 position{};
        float rotation = 0;
        Vector3 scale{1, 1, 1};
        std::vector<ComponentEntry> components;
        std::vector<Node> children;
    };

    /// The tree as read, with every base and override applied; Templates::Copy builds entities from it.
    [[nodiscard]] const Node& Root() const { return root; }
    [[nodiscard]] const std::string& Source() const { return source; }
    /// The root entity's name.
    [[nodiscard]] const std::string& Name() const { return root.name; }

    /// A detached instance of the root's first component of type T, with its fields read (references stay null):
    /// for reading a template's values and calling its methods without placing it anywhere. It is on no entity and
    /// was never created, so it must not touch its entity. Null when the root has no such component.
    template <typename T>
    [[nodiscard]] std::unique_ptr<T> Peek() const {
        std::unique_ptr<Component> found = PeekComponent([](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
        return std::unique_ptr<T>(static_cast<T*>(found.release()));
    }

private:
    Template() = default;
    void ApplyBase(const JsonValue& authored);
    /// A component object of this file, checked once the whole tree exists (it points into the document being read).
    struct OwnComponent {
        const JsonValue* object;
        std::string type;
        std::string location;
    };
    void Apply(Node& node, const JsonValue& object, const std::string& parentPath, std::vector<OwnComponent>& own);
    void Finish(Node& node, const std::string& parentPath);
    void Check(const std::vector<OwnComponent>& own) const;
    [[nodiscard]] const Node* FindNode(const std::string& path) const;
    [[nodiscard]] std::unique_ptr<Component> PeekComponent(bool (*matches)(const Component&)) const;

    std::string source;
    std::shared_ptr<const Template> base;  // its file name is referred to by the entries it gave
    Node root;
};

}  // namespace Engine
