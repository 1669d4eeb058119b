#pragma once
#include <functional>
#include <vector>

namespace Engine {

/// A multicast list of listeners called in the order they were added.
/// Listeners added or removed while the event is being raised are safe: a removed listener is not
/// called again in that raise, an added one is first called by the next raise.
template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Id = int;

    /// Returns the id to pass to Remove.
    Id Add(Listener listener) {
        Id id = nextId++;
        listeners.push_back({id, std::move(listener)});
        return id;
    }
    /// Removing an unknown id does nothing.
    void Remove(Id id) {
        for (auto& entry : listeners)
            if (entry.id == id) entry.id = 0;
        if (raising == 0) Compact();
    }
    void Raise(Args... args) {
        ++raising;
        // Index loop: listeners appended during the raise are not reached because of the bound.
        size_t count = listeners.size();
        for (size_t i = 0; i < count; ++i) {
            if (listeners[i].id == 0) continue;
            Listener call = listeners[i].listener;  // a copy survives the listener removing itself
            call(args...);
        }
        if (--raising == 0) Compact();
    }
    void Clear() {
        for (auto& entry : listeners) entry.id = 0;
        if (raising == 0) Compact();
    }
    [[nodiscard]] size_t Count() const {
        size_t n = 0;
        for (auto& entry : listeners) n += entry.id != 0;
        return n;
    }

private:
    struct Entry {
        Id id;
        Listener listener;
    };
    void Compact() { std::erase_if(listeners, [](const Entry& e) { return e.id == 0; }); }

    std::vector<Entry> listeners;
    Id nextId = 1;
    int raising = 0;
};

}  // namespace Engine
