#include "engine/assets/Templates.h"

#include <algorithm>
#include <cassert>
#include <fmt/format.h>
#include <unordered_map>
#include <vector>

#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine {
namespace {

Templates::LayerLookup layerLookup;

/// The component of `type` that an earlier AddRequiredComponents already put on the entity, else a new one.
Component& AddOrClaim(Entity& entity, std::string_view type, std::vector<const Component*>& claimed) {
    for (auto& existing : entity.Components())
        if (!existing->IsDestroying() && ComponentTypes::NameOf(*existing) == type &&
            std::find(claimed.begin(), claimed.end(), existing.get()) == claimed.end()) {
            claimed.push_back(existing.get());
            return *existing;
        }
    std::unique_ptr<Component> created = ComponentTypes::Create(type);
    assert(created && "Templates: component types are checked before a copy is built");
    Component& added = entity.Add(std::move(created));
    claimed.push_back(&added);
    return added;
}

/// What a reference asks for on the entity it names: the entity, its transform or its first matching component.
Object* Target(Entity& entity, const ReferenceRequest& request) {
    switch (request.kind) {
        case EReferenceKind::Entity: return &entity;
        case EReferenceKind::Transform: return &entity.GetTransform();
        case EReferenceKind::Component:
            for (auto& c : entity.Components())
                if (!c->IsDestroying() && request.matches(*c)) return c.get();
            return nullptr;
    }
    return nullptr;
}

/// One copy of a template: builds the entities, then resolves references by path from the copy's root.
class TemplateCopy {
public:
    /// The copy's root as soon as it exists; null before.
    Entity* root = nullptr;

    Entity& Run(const Template::Node& root, Transform* parent) {
        Entity& copy = Build(root, parent);
        for (auto& item : pending) {
            Transform* found = item.path == "." ? &copy.GetTransform() : copy.GetTransform().FindChild(item.path);
            Object* target = found ? Target(found->GetEntity(), item.request) : nullptr;
            // A path that names no entity was reported when the template was read.
            if (found && !target)
                Log::Error("Assets", fmt::format("{}: entity '{}' has no component of the referenced type; the reference is left empty",
                                                 item.where, item.path));
            item.request.assign(target);
        }
        return copy;
    }

private:
    struct Pending {
        std::string path;
        ReferenceRequest request;
        std::string where;
    };

    Entity& Build(const Template::Node& node, Transform* parent) {
        Entity& entity = Entity::Create(node.name, parent);
        if (!root) root = &entity;
        if (!node.active) entity.Activate(false);
        entity.SetLayer(node.layer);
        Transform& transform = entity.GetTransform();
        transform.SetLocalPosition(node.position);
        transform.SetLocalRotation(node.rotation);
        transform.SetLocalScale(node.scale);

        FieldsContext context;
        context.report = false;  // the template's values were checked when it was read
        context.readReference = [this](Fields& fields, const JsonValue& authored, ReferenceRequest&& request) {
            if (authored.IsString() && !authored.AsString().empty())
                pending.push_back({authored.AsString(), std::move(request), fields.Where()});
            else
                request.assign(nullptr);
        };
        std::vector<const Component*> claimed;
        for (auto& entry : node.components) {
            Component& component = AddOrClaim(entity, entry.type, claimed);
            context.source = *entry.source;
            context.location = entry.location;
            Fields::Read(entry.fields, component, context);
            component.SetEnabled(entry.enabled);
        }
        for (auto& child : node.children) Build(child, &transform);
        return entity;
    }

    std::vector<Pending> pending;
};

/// One copy of a live subtree. Each component is written to JSON and read back into its copy; references are
/// written as indexes into `referenced` and resolved once every copy exists.
class LiveCopy {
public:
    /// The copy's root as soon as it exists; null before.
    Entity* root = nullptr;

    Entity& Run(const Entity& live, Transform* parent) {
        // The subtree is listed before anything is made, so a copy placed inside it is not copied again.
        struct Item {
            const Entity* live;
            size_t parent;
        };
        std::vector<Item> items{{&live, SIZE_MAX}};
        for (size_t i = 0; i < items.size(); ++i)
            for (Transform* child : items[i].live->GetTransform().Children())
                if (!child->GetEntity().IsDestroying()) items.push_back({&child->GetEntity(), i});
        std::vector<Entity*> made;
        for (auto& item : items)
            made.push_back(&CopyEntity(*item.live, item.parent == SIZE_MAX ? parent : &made[item.parent]->GetTransform()));

        for (auto& [original, request] : pending) {
            if (auto found = copies.find(original); found != copies.end()) {
                request.assign(found->second);
            } else {
                // Inside the subtree but not copied (an unregistered component): there is nothing to point at.
                auto* component = dynamic_cast<const Component*>(original);
                bool inside = component && copies.contains(&component->GetEntity());
                request.assign(inside ? nullptr : const_cast<Object*>(original));
            }
        }
        return *made.front();
    }

private:
    Entity& CopyEntity(const Entity& live, Transform* parent) {
        Entity& entity = Entity::Create(live.Name(), parent);
        if (!root) root = &entity;
        copies[&live] = &entity;
        copies[&live.GetTransform()] = &entity.GetTransform();
        if (!live.IsActive()) entity.Activate(false);
        entity.SetLayer(live.Layer());
        Transform& transform = entity.GetTransform();
        transform.SetLocalPosition(live.GetTransform().LocalPosition());
        transform.SetLocalRotation(live.GetTransform().LocalRotation());
        transform.SetLocalScale(live.GetTransform().LocalScale());

        std::string location;
        FieldsContext write, read;
        write.writeReference = [this](const Object* target) -> JsonValue {
            if (!target) return {};
            referenced.push_back(target);
            return int64_t(referenced.size() - 1);
        };
        read.readReference = [this](Fields&, const JsonValue& authored, ReferenceRequest&& request) {
            if (authored.IsInteger()) pending.emplace_back(referenced[size_t(authored.AsInteger())], std::move(request));
            else request.assign(nullptr);
        };
        std::vector<const Component*> claimed;
        for (auto& original : live.Components()) {
            if (original.get() == &live.GetTransform() || original->IsDestroying()) continue;
            std::string_view type = ComponentTypes::NameOf(*original);
            if (type.empty()) {
                Log::Warning("Assets", fmt::format("copy of entity '{}': a component of unregistered type '{}' is left out",
                                                   live.Name(), original->TypeName()));
                continue;
            }
            Component& component = AddOrClaim(entity, type, claimed);
            copies[original.get()] = &component;
            location = fmt::format("copy of entity '{}', component '{}'", live.Name(), type);
            read.location = location;
            JsonValue fields;
            Fields::Write(*original, fields, write);
            Fields::Read(fields, component, read);
            component.SetEnabled(original->Enabled());
        }
        return entity;
    }

    std::unordered_map<const Object*, Object*> copies;  // live object -> its copy
    std::vector<const Object*> referenced;
    std::vector<std::pair<const Object*, ReferenceRequest>> pending;
};

/// Runs one copy inside a creation batch. When the copy throws (a field reader did), the part already built is
/// switched off before the batch closes, so none of its half-read components is ever created, and it goes at the
/// end of the frame; the exception goes on to the caller.
template <typename Copier, typename Source>
Entity& CopyInBatch(const Source& source, Transform* parent) {
    World::CreationBatch batch;
    Copier copier;
    try {
        return copier.Run(source, parent);
    } catch (...) {
        if (copier.root) {
            copier.root->Activate(false);
            Destroy(copier.root);
        }
        throw;
    }
}

}  // namespace

Entity& Templates::Copy(const Template& source, Transform* parent) {
    return CopyInBatch<TemplateCopy>(source.Root(), parent);
}

Entity& Templates::Copy(const Entity& live, Transform* parent) { return CopyInBatch<LiveCopy>(live, parent); }

void Templates::SetLayerLookup(LayerLookup lookup) { layerLookup = std::move(lookup); }

std::optional<int> Templates::FindLayer(std::string_view name) {
    if (name == "Default") return 0;
    return layerLookup ? layerLookup(name) : std::nullopt;
}

void Templates::Reset() { layerLookup = nullptr; }

}  // namespace Engine
