#pragma once
#include <memory>

#include "game/core/StaticRegistries.h"

namespace Tarvolin {

/// Base of plain (non-component) services made on first use: `class LeaguesManager : public Singleton<LeaguesManager>`.
/// T needs a parameterless constructor (declare `friend class Singleton<T>;` when it is private).
template <typename T>
class Singleton {
public:
    /// The one instance, made by T's parameterless constructor on the first call; lives until the program ends
    /// (or ResetInstance).
    [[nodiscard]] static T& Instance() {
        if (!instance) {
            StaticRegistries::Add(&ResetInstance);
            instance.reset(new T());
        }
        return *instance;
    }
    static void EnsureInstanceCreated() { (void)Instance(); }
    /// Deletes the instance; the next Instance() makes a new one. Test teardown only: references taken before
    /// dangle afterwards.
    static void ResetInstance() { instance.reset(); }

protected:
    Singleton() = default;

private:
    static inline std::unique_ptr<T> instance;
};

}  // namespace Tarvolin
