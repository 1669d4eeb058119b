/*
 * Resolves a binding by name on each call instead of caching the result, so it follows later
 * changes to the registry or to the target's components. A missing operation or component is
 * logged and nothing is called.
 */
#include "engine/ui/UiBinding.h"

#include <fmt/format.h>

#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/UiActions.h"

namespace Engine {

void UiBinding::Invoke(const Component& owner) const {
    // Must match the key UiActions::Register builds: "Toggle" and "Switch" give "Toggle.Switch".
    std::string name = component + "." + operation;
    const UiActions::Action* action = UiActions::Find(name);
    if (!action) {
        Log::Error("UiBinding", fmt::format("'{}': no operation '{}' is registered; the binding is skipped",
                                            owner.GetEntity().Name(), name));
        return;
    }
    Entity* on = target ? target.Get() : &owner.GetEntity();
    for (auto& candidate : on->Components())
        if (!candidate->IsDestroying() && ComponentTypes::NameOf(*candidate) == component) {
            // Returning right after the call keeps the loop from going on over a component list
            // the operation may have changed.
            World::Guard(*candidate, name.c_str(), [&] { (*action)(*candidate); });
            return;
        }
    Log::Error("UiBinding", fmt::format("'{}': entity '{}' has no '{}' component for '{}'; the binding is skipped",
                                        owner.GetEntity().Name(), on->Name(), component, name));
}

void UiBinding::Reflect(Fields& f) {
    f.Field("target", target);
    f.Field("component", component);
    f.Field("operation", operation);
}

}  // namespace Engine
