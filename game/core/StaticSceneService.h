#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Tarvolin {

/// Base of scene components of which one copy is in use at a time (`class GameController : public
/// StaticSceneService<GameController>`). The copy created last is Instance; there is no duplicate check. When that
/// copy is destroyed Instance becomes null, but destroying an older copy leaves the newer registration alone.
/// A subclass that overrides OnCreated or OnDestroyed calls this base's first.
template <typename T>
class StaticSceneService : public Engine::Component {
public:
    /// The registered copy, or null when none is (or it was destroyed).
    [[nodiscard]] static T* Instance() { return instance.Get(); }
    static void ResetInstance() { instance.Reset(); }

    void OnCreated() override { instance = static_cast<T*>(this); }
    void OnDestroyed() override {
        if (instance.Get() == static_cast<T*>(this)) instance.Reset();
    }

private:
    static inline Engine::Ref<T> instance;
};

}  // namespace Tarvolin
