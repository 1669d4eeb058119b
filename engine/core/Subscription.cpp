/*
 * Ties a listener's removal to the life of a handle: moving passes the id on and empties the
 * source handle, while destruction and assignment remove through Reset.
 */
#include "engine/core/Subscription.h"

#include <utility>

namespace Engine {

Subscription::Subscription(std::weak_ptr<Source> source, int id) : source(std::move(source)), id(id) {}

Subscription::Subscription(Subscription&& other) noexcept
    : source(std::move(other.source)), id(std::exchange(other.id, 0)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Reset();
        source = std::move(other.source);
        id = std::exchange(other.id, 0);
    }
    return *this;
}

Subscription::~Subscription() { Reset(); }

void Subscription::Reset() {
    // Emptied before the removal: dropping the listener may destroy whatever owns this subscription.
    std::weak_ptr<Source> detached = std::exchange(source, {});
    int removed = std::exchange(id, 0);
    // The lock fails once the event is gone; otherwise live keeps the source alive until Remove
    // returns.
    if (std::shared_ptr<Source> live = detached.lock()) live->Remove(removed);
}

}  // namespace Engine
