#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/StaticRegistries.h"

namespace Tarvolin {

/// A static registry of live objects of one type, in insertion order: objects add themselves (no duplicate
/// check: an object added twice is listed twice) and remove themselves when they go. Entries are weak handles,
/// so an object destroyed without removing itself reads as null instead of dangling.
template <typename T>
class ObjectsManager {
public:
    static void Add(T* object) {
        StaticRegistries::Add(&Clear);
        pool.emplace_back(object);
    }
    /// Removes the first entry for `object`; an object that is not registered changes nothing.
    static void Remove(T* object) {
        auto it = std::ranges::find_if(pool, [object](const Engine::Ref<T>& entry) { return entry.Get() == object; });
        if (it != pool.end()) pool.erase(it);
    }
    /// The live list, changed by every Add and Remove: iterate a copy when the loop may add or remove.
    [[nodiscard]] static const std::vector<Engine::Ref<T>>& GetList() { return pool; }
    /// How many listed objects still exist: an entry whose object was destroyed without removing itself is not
    /// counted (it stays in GetList as a null handle).
    [[nodiscard]] static int Amount() {
        return static_cast<int>(std::ranges::count_if(pool, [](const Engine::Ref<T>& entry) { return bool(entry); }));
    }
    static void Clear() { pool.clear(); }

private:
    static inline std::vector<Engine::Ref<T>> pool;
};

}  // namespace Tarvolin
