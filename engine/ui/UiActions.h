#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace Engine {

/// Named public operations of component types that authored bindings may call ("Toggle.Switch",
/// "LobbyScreen.OpenShop"): a button's or toggle's click names a component on its template and an operation of
/// it. Each module registers its operations in its install step; the registry is cleared at shutdown.
class UiActions {
public:
    using Action = std::function<void(Component&)>;

    /// Registers "TypeName.Operation" (TypeName as ComponentTypes knows it). Registering a name again replaces it.
    static void Register(std::string name, Action action);
    /// The same for a member function of T taking no arguments.
    template <typename T>
    static void Register(std::string_view typeName, std::string_view operation, void (T::*method)()) {
        Register(std::string(typeName) + "." + std::string(operation), [method](Component& component) {
            if (auto* typed = dynamic_cast<T*>(&component)) (typed->*method)();
        });
    }
    /// The action, or null when none has the name.
    [[nodiscard]] static const Action* Find(std::string_view name);
    /// Forgets every action (program end, test teardown).
    static void Reset();
};

}  // namespace Engine
