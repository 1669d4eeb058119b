/*
 * Holds the one active store of the process and hands its queued answers to callers. A simulated
 * store is created on first use if none was installed. Answers wait in the store's queue until
 * delivery is asked for.
 */
#include "engine/platform/AppStore.h"

#include <cassert>
#include <utility>

#include "engine/platform/SimulatedAppStore.h"
#include "engine/platform/SimulatedStoreCatalogue.h"

namespace Engine {
namespace {
std::unique_ptr<AppStore>& ActiveAppStore() {
    static std::unique_ptr<AppStore> active;
    return active;
}
}  // namespace

AppStore& AppStore::Current() {
    auto& active = ActiveAppStore();
    if (!active) active = std::make_unique<SimulatedAppStore>(SimulatedStoreCatalogue::LoadAuthored(), nullptr);
    return *active;
}

AppStore* AppStore::Installed() { return ActiveAppStore().get(); }

void AppStore::Use(std::unique_ptr<AppStore> store) {
    assert(store && "AppStore::Use needs a store");
    ActiveAppStore() = std::move(store);
}

void AppStore::Reset() { ActiveAppStore().reset(); }

void AppStore::DeliverQueued() {
    AppStore* store = ActiveAppStore().get();
    if (!store || store->queued.empty()) return;
    // Moved out first, so a callback that queues another answer leaves it for the next delivery,
    // and the list outlives the store if a callback replaces it.
    std::vector<std::function<void()>> due = std::move(store->queued);
    store->queued.clear();
    for (auto& callback : due) {
        // A callback may install another store, which drops this one and what is left of its answers.
        if (ActiveAppStore().get() != store) return;
        callback();
    }
}

void AppStore::Queue(std::function<void()> callback) { queued.push_back(std::move(callback)); }

}  // namespace Engine
