#pragma once
#include "engine/core/Component.h"

namespace Tarvolin::Startup {

/// Brings the game up from the first scene: when created it sets the target frame rate and loads the saved
/// document; before its first frame (after every component of the first scene was created) it brings the league,
/// the deck and the chest timers up to date, raises EventBus::GameInitialized and destroys its own entity, so it
/// runs once per program.
class EnterPoint : public Engine::Component {
public:
    void OnCreated() override;
    void OnFirstFrame() override;
    [[nodiscard]] const char* TypeName() const override { return "EnterPoint"; }
};

}  // namespace Tarvolin::Startup
