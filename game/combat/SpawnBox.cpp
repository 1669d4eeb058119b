/*
 * Keeps a shared list of the spawn boxes that exist and removes each box's entity once the game
 * starts. A box joins the list on creation, with its highlight hidden, and leaves it in its
 * destructor, so the list holds no dangling pointers.
 */
#include "game/combat/SpawnBox.h"

#include <fmt/format.h>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteVisual.h"
#include "game/core/EventBus.h"

namespace Tarvolin::Gameplay::Buildings {
namespace {
std::vector<SpawnBox*> existingSpawnBoxes;
}  // namespace

SpawnBox::~SpawnBox() { std::erase(existingSpawnBoxes, this); }

const std::vector<SpawnBox*>& SpawnBox::Existing() { return existingSpawnBoxes; }

void SpawnBox::OnCreated() {
    existingSpawnBoxes.push_back(this);
    // Must come before ToggleSprite, which does nothing while this reference is empty.
    spriteRenderer = Find<Engine::SpriteVisual>();
    ToggleSprite(false);
}

void SpawnBox::OnFirstFrame() {
    gameStartedListener = EventBus::GameStarted.Add([this] { DestroySelf(); });
}

Engine::BoxCollider* SpawnBox::Collider() {
    // The reference is looked up again whenever it is empty, so a missing collider logs the error
    // on every call.
    if (!collider) collider = Find<Engine::BoxCollider>();
    if (!collider)
        Engine::Log::Error("SpawnBox", fmt::format("the spawn box '{}' needs a BoxCollider: it is the area units are "
                                                   "placed in",
                                                   GetEntity().Name()));
    return collider.Get();
}

void SpawnBox::ToggleSprite(bool isOn) {
    if (Engine::SpriteVisual* sprite = spriteRenderer.Get()) sprite->SetEnabled(isOn);
}

void SpawnBox::DestroySelf() { Engine::Destroy(&GetEntity()); }

}  // namespace Tarvolin::Gameplay::Buildings
