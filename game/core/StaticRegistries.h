#pragma once

namespace Tarvolin {

/// The game's static registries and instances (parameter assets, data banks, singletons, ObjectsManager pools, the
/// listeners of EventBus, ...) add their clearing operation here when they are first used, so that a test teardown
/// or a restart can bring the whole game back to its start state with one call.
class StaticRegistries {
public:
    using ClearFunction = void (*)();
    /// Adds `clear`; adding a function that is already there does nothing.
    static void Add(ClearFunction clear);
    /// Runs every clearing operation, the latest added first; the operations stay registered.
    static void ClearAll();
};

}  // namespace Tarvolin
