#pragma once
#include <string_view>

namespace Engine {

/// Implemented by a component that wants the events of the Animator on its own entity ("PerformAttack"): the animator
/// calls every active and enabled one, in component order, each time playing passes an event.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    /// `name` is valid for the call only.
    virtual void OnAnimationEvent(std::string_view name) = 0;
};

}  // namespace Engine
