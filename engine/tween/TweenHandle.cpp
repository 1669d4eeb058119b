/*
 * Forwards each setting or command to the tween node if it still exists. The handle holds only a
 * weak pointer, so calls do nothing once the registry has dropped the node, and setters return the
 * handle for chaining.
 */
#include "engine/tween/TweenHandle.h"

#include <algorithm>

#include "engine/tween/TweenNode.h"

namespace Engine {

TweenHandle& TweenHandle::SetEase(EEase ease) {
    if (auto n = node.lock()) n->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (auto n = node.lock()) n->delay = std::max(0.f, seconds);
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, ELoopType type) {
    if (auto n = node.lock()) {
        // Only -1 means endless; 0 and -5 both become 1.
        n->loops = count == -1 ? -1 : std::max(1, count);
        n->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
    if (auto n = node.lock()) n->unscaled = unscaled;
    return *this;
}

TweenHandle& TweenHandle::SetId(std::string id) {
    if (auto n = node.lock()) n->id = std::move(id);
    return *this;
}

TweenHandle& TweenHandle::OnStart(std::function<void()> call) {
    if (auto n = node.lock()) n->onStart = std::move(call);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> call) {
    if (auto n = node.lock()) n->onComplete = std::move(call);
    return *this;
}

void TweenHandle::Kill(bool complete) {
    // The locked pointer keeps the node alive while its completion callback runs, even if that
    // clears the registry.
    if (auto n = node.lock()) n->Kill(complete);
}

bool TweenHandle::IsActive() const {
    auto n = node.lock();
    // A killed or finished node can stay registered until AdvanceAll removes it, so a successful
    // lock is not enough.
    return n && n->IsActive();
}

}  // namespace Engine
