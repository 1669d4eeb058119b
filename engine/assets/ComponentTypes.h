#pragma once
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/core/Component.h"

namespace Engine {

/// The component types templates can name: a factory per registered name. Registrations last for the whole run
/// (they describe types, not state); each module registers its types at start-up, before templates are read.
class ComponentTypes {
public:
    /// Registers T under `name` (the name its TypeName() returns). Registering the same pair again does nothing;
    /// a name or type registered twice differently is a programming error (asserted).
    template <typename T>
    static void Register(std::string_view name) {
        static_assert(std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>,
                      "ComponentTypes: a registered type is a default-constructible component");
        Register(name, std::type_index(typeid(T)), []() -> std::unique_ptr<Component> { return Component::Make<T>(); });
    }

    /// A new, detached component of the named type (on no entity, never created); null when the name is unknown.
    [[nodiscard]] static std::unique_ptr<Component> Create(std::string_view name);
    [[nodiscard]] static bool Contains(std::string_view name);
    /// The name a component's dynamic type is registered under; empty when it is not registered.
    [[nodiscard]] static std::string_view NameOf(const Component& component);

private:
    using Factory = std::unique_ptr<Component> (*)();
    static void Register(std::string_view name, std::type_index type, Factory factory);
};

}  // namespace Engine
