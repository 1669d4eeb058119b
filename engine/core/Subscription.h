#pragma once
#include <memory>

namespace Engine {

/// A listener's place in an Event. Destroying or resetting it removes the listener, so a component that keeps
/// its subscriptions as members can never be called after it is gone. Move-only; an empty one does nothing.
/// Either side may go first: once the event is destroyed its subscriptions are inert, and removing a listener
/// while its event is being raised is allowed (it is not called again, not even later in that raise).
class [[nodiscard]] Subscription {
public:
    /// What an event shares with its subscriptions; they hold it weakly, so neither side dangles.
    class Source {
    public:
        /// Removing a listener that is already gone does nothing.
        virtual void Remove(int id) = 0;

    protected:
        ~Source() = default;
    };

    Subscription() = default;
    Subscription(std::weak_ptr<Source> source, int id);
    Subscription(Subscription&& other) noexcept;
    /// Removes the listener this subscription held before taking over `other`'s.
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription();

    /// Removes the listener now and leaves the subscription empty.
    void Reset();

private:
    std::weak_ptr<Source> source;
    int id = 0;
};

}  // namespace Engine
