#include "game/combat/AnimationEventsInterceptor.h"

namespace Tarvolin {

Engine::Subscription AnimationEventsInterceptor::Subscribe(const std::string& eventName,
                                                           std::function<void()> callback) {
    std::unique_ptr<Engine::Event<>>& event = subscribers[eventName];
    if (!event) event = std::make_unique<Engine::Event<>>();
    return event->Add(std::move(callback));
}

void AnimationEventsInterceptor::Clear() {
    // Clearing empties the events but keeps them, so a raise that is walking one of them ends safely.
    for (auto& [name, event] : subscribers) event->Clear();
}

bool AnimationEventsInterceptor::HasEvent(std::string_view eventName) const {
    auto found = subscribers.find(eventName);
    return found != subscribers.end() && found->second->Count() > 0;
}

void AnimationEventsInterceptor::FireEvent(std::string_view eventName) {
    auto found = subscribers.find(eventName);
    if (found != subscribers.end()) found->second->Raise();
}

}  // namespace Tarvolin
