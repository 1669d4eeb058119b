/*
 * Keeps a two-way table between component names and types for the whole run: a name leads to the
 * factory that makes a component, and a component's dynamic type leads back to its name.
 * Registration fills both maps together, and lookups only read them.
 */
#include "engine/assets/ComponentTypes.h"

#include <cassert>
#include <map>
#include <string>
#include <unordered_map>

namespace Engine {
namespace {
struct Registration {
    std::type_index type;
    std::unique_ptr<Component> (*factory)();
};
struct TypesState {
    std::map<std::string, Registration, std::less<>> byName;
    std::unordered_map<std::type_index, std::string> names;
};
TypesState& SharedTypesState() {
    static TypesState state;
    return state;
}
}  // namespace

void ComponentTypes::Register(std::string_view name, std::type_index type, Factory factory) {
    auto& state = SharedTypesState();
    // Where asserts are compiled out, the first registration of a name stays and later ones are
    // ignored.
    if (auto found = state.byName.find(name); found != state.byName.end()) {
        assert(found->second.type == type && "ComponentTypes: this name is registered for another type");
        return;
    }
    assert(!state.names.contains(type) && "ComponentTypes: this type is registered under another name");
    state.byName.emplace(std::string(name), Registration{type, factory});
    state.names.emplace(type, std::string(name));
}

std::unique_ptr<Component> ComponentTypes::Create(std::string_view name) {
    auto found = SharedTypesState().byName.find(name);
    return found == SharedTypesState().byName.end() ? nullptr : found->second.factory();
}

bool ComponentTypes::Contains(std::string_view name) { return SharedTypesState().byName.find(name) != SharedTypesState().byName.end(); }

std::string_view ComponentTypes::NameOf(const Component& component) {
    auto found = SharedTypesState().names.find(std::type_index(typeid(component)));
    // The view points into the stored name, which stays valid because entries are never removed.
    return found == SharedTypesState().names.end() ? std::string_view{} : std::string_view(found->second);
}

}  // namespace Engine
