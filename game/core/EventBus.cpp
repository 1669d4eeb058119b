/*
 * Defines the storage of the game-wide events and registers their common cleanup during static
 * initialisation. Subscribers and raisers share these single objects, and StaticRegistries can
 * empty them all through Clear without knowing about any of them.
 */
#include "game/core/EventBus.h"

#include "game/core/StaticRegistries.h"

namespace Tarvolin {
Engine::Event<> EventBus::GameInitialized;
Engine::Event<const Currencies::CurrencyData&> EventBus::CurrencyAmountChanged;
Engine::Event<Currencies::ECurrencyType> EventBus::CurrencyIndicatorRefresh;
Engine::Event<> EventBus::OnEnterLobbyScene;
Engine::Event<> EventBus::MilestoneDestroyed;
Engine::Event<> EventBus::OnSceneChange;
Engine::Event<> EventBus::GameStarted;
Engine::Event<> EventBus::GameFinished;
Engine::Event<> EventBus::EnemyDeath;
Engine::Event<> EventBus::AbilityUsed;
Engine::Event<> EventBus::EnergyGot;
Engine::Event<> EventBus::LevelCompleted;
Engine::Event<> EventBus::LevelCreated;

namespace {
// At program start: the events are defined in this file, so any program that uses one links this registration.
const bool eventBusRegistered = (StaticRegistries::Add(&EventBus::Clear), true);
}  // namespace

// The list is kept by hand: an event added above needs its own line here, or its listeners would
// survive the teardown and could be called after their owners are gone.
void EventBus::Clear() {
    GameInitialized.Clear();
    CurrencyAmountChanged.Clear();
    CurrencyIndicatorRefresh.Clear();
    OnEnterLobbyScene.Clear();
    MilestoneDestroyed.Clear();
    OnSceneChange.Clear();
    GameStarted.Clear();
    GameFinished.Clear();
    EnemyDeath.Clear();
    AbilityUsed.Clear();
    EnergyGot.Clear();
    LevelCompleted.Clear();
    LevelCreated.Clear();
}

}  // namespace Tarvolin
