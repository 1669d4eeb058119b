#pragma once
#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Subscription.h"

namespace Engine {

/// A multicast list of listeners called in the order they were added. A listener stays for as long as the
/// Subscription that Add returns: keep it as a member of the object the listener calls into.
/// Listeners added or removed while the event is being raised are safe: a removed listener is not called again in
/// that raise, an added one is first called by the next raise. The event itself may be destroyed by one of its
/// listeners; that raise still reaches the others. Not copyable: a listener belongs to one event.
template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    /// The listeners move along with their subscriptions; assigning over an event drops its own listeners.
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    [[nodiscard]] Subscription Add(Listener listener) {
        if (!core) core = std::make_shared<Core>();
        int id = core->nextId++;
        core->entries.push_back({id, std::move(listener)});
        return Subscription(core, id);
    }
    void Raise(Args... args) {
        if (!core) return;
        std::shared_ptr<Core> raised = core;  // the list lives until the raise ends, whatever the listeners destroy
        raised->Raise(args...);
    }
    /// Removes every listener (test teardown, a new run); their subscriptions become empty.
    void Clear() {
        if (!core) return;
        std::shared_ptr<Core> cleared = core;
        for (auto& entry : cleared->entries) entry.id = 0;
        cleared->Compact();
    }
    [[nodiscard]] size_t Count() const {
        size_t n = 0;
        if (core)
            for (auto& entry : core->entries) n += entry.id != 0;
        return n;
    }

private:
    struct Entry {
        int id;  // 0 once removed
        Listener listener;
    };

    class Core final : public Subscription::Source {
    public:
        void Remove(int id) override {
            for (auto& entry : entries)
                if (entry.id == id) entry.id = 0;
            Compact();
        }
        void Raise(Args... args) {
            ++raising;
            // Index loop: listeners appended during the raise are not reached because of the bound.
            size_t count = entries.size();
            for (size_t i = 0; i < count; ++i) {
                if (entries[i].id == 0) continue;
                Listener call = entries[i].listener;  // an append during the call may move the stored one
                call(args...);
            }
            --raising;
            Compact();
        }
        /// Drops removed listeners, unless a raise is walking the list.
        void Compact() {
            if (raising > 0 || std::none_of(entries.begin(), entries.end(), [](const Entry& e) { return e.id == 0; }))
                return;
            std::vector<Entry> kept, dropped;
            for (auto& entry : entries) (entry.id != 0 ? kept : dropped).push_back(std::move(entry));
            entries = std::move(kept);
            // `dropped` dies here, once the list is whole again: a listener's captures may own subscriptions of
            // this same event, which then remove themselves.
        }

        std::vector<Entry> entries;
        int nextId = 1;
        int raising = 0;
    };

    std::shared_ptr<Core> core;  // made by the first Add; shared weakly with the subscriptions
};

}  // namespace Engine
