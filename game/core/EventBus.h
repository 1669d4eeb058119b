#pragma once
#include "engine/core/Event.h"
#include "game/core/Configs/ECurrencyType.h"

// Payloads are declared here and passed by const reference, so the spine includes nothing of the subsystems.
namespace Tarvolin::Currencies {
struct CurrencyData;
}

namespace Tarvolin {

/// The game-wide events. Each lives for the whole run; a component keeps the subscriptions of its listeners as
/// members, so they go with it. Raising calls the listeners in the order they were added; raising with none does
/// nothing.
class EventBus {
public:
    /// Start-up is over: the saved document is loaded and brought up to date (raised once, by EnterPoint).
    static Engine::Event<> GameInitialized;
    /// A balance changed; the payload is the currency's new balance.
    static Engine::Event<const Currencies::CurrencyData&> CurrencyAmountChanged;
    /// The indicators of this currency should show its balance again.
    static Engine::Event<Currencies::ECurrencyType> CurrencyIndicatorRefresh;
    /// The lobby is about to show its first frame.
    static Engine::Event<> OnEnterLobbyScene;
    static Engine::Event<> MilestoneDestroyed;
    /// A scene load is beginning.
    static Engine::Event<> OnSceneChange;
    /// A fight begins.
    static Engine::Event<> GameStarted;
    /// A fight is over.
    static Engine::Event<> GameFinished;
    // Declared for authored bindings; nothing in the game raises or listens to these.
    static Engine::Event<> EnemyDeath;
    static Engine::Event<> AbilityUsed;
    static Engine::Event<> EnergyGot;
    static Engine::Event<> LevelCompleted;
    static Engine::Event<> LevelCreated;

    /// Removes every listener of every event (test teardown); the events themselves stay.
    static void Clear();
};

}  // namespace Tarvolin
