#include "game/core/Startup/EnterPoint.h"

#include "engine/core/Entity.h"
#include "engine/time/Time.h"
#include "game/core/EventBus.h"
#include "game/core/Global.h"

namespace Tarvolin::Startup {

void EnterPoint::OnCreated() {
    Engine::Time::SetTargetFrameRate(60);
    Global::LoadPlayerProgress();
}

void EnterPoint::OnFirstFrame() {
    // The league start-up call belongs here too, before the event, as its module lands.
    Global::CheckForDefaultDeck();
    Global::CheckChests();
    EventBus::GameInitialized.Raise();
    Engine::Destroy(&GetEntity());
}

}  // namespace Tarvolin::Startup
