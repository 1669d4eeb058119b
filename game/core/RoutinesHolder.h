#pragma once
#include "engine/core/Component.h"

namespace Tarvolin {

/// Hosts the stepped routines of code that has no component of its own (scene loading, chest timers):
/// `Engine::StartRoutine(*RoutinesHolder::Current(), ...)`. It sits in the persistent first scene, so its routines
/// survive content-scene loads.
class RoutinesHolder : public Engine::Component {
public:
    /// The holder created last, or null when none exists (before the first scene is loaded).
    [[nodiscard]] static RoutinesHolder* Current();

    void OnCreated() override;
    [[nodiscard]] const char* TypeName() const override { return "RoutinesHolder"; }
};

}  // namespace Tarvolin
