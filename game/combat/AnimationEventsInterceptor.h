#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"

namespace Tarvolin {

/// Relays the named events of the Animator on its entity ("PerformAttack") to code. It sits beside the animator,
/// on a unit's skin, so each look of a unit has its own.
class AnimationEventsInterceptor final : public Engine::Component, public Engine::IAnimationEventReceiver {
public:
    /// Adds `callback` after the earlier ones of `eventName`. It is called for as long as the returned
    /// subscription lives, or until Clear: keep it as a member of the object the callback calls into.
    [[nodiscard]] Engine::Subscription Subscribe(const std::string& eventName, std::function<void()> callback);
    /// Drops every callback of every name (a dying unit's skin, so its death animation deals no blow).
    void Clear();
    /// True when `eventName` has at least one callback.
    [[nodiscard]] bool HasEvent(std::string_view eventName) const;
    /// Calls the callbacks of `eventName` in subscription order; a name without any does nothing.
    void FireEvent(std::string_view eventName);

    void OnAnimationEvent(std::string_view name) override { FireEvent(name); }
    [[nodiscard]] const char* TypeName() const override { return "AnimationEventsInterceptor"; }

private:
    // Each event is a heap object so a callback that subscribes to another name cannot move the one being raised.
    std::map<std::string, std::unique_ptr<Engine::Event<>>, std::less<>> subscribers;
};

}  // namespace Tarvolin
