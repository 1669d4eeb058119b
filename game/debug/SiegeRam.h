#pragma once
#include "engine/core/Component.h"
#include "game/combat/EUnitTeam.h"

namespace Tarvolin::Debug {

/// A development stand-in for an attacking army in the Siege scene: after `startDelay` seconds it strikes one
/// random standing piece of `team`'s building every `interval` seconds for `damage` (a Cannon hit), until none
/// is left. Nothing is drawn for it; the pieces' hit blink and breaking show its work.
class SiegeRam final : public Engine::Component {
public:
    /// "team", "startDelay", "interval" (seconds, 0.05 or more), "damage".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "SiegeRam"; }
    void OnFrame() override;

private:
    void Strike() const;

    Gameplay::EUnitTeam team = Gameplay::EUnitTeam::Player;
    float startDelay = 3;
    float interval = 0.5f;
    float damage = 40;
    float elapsed = 0;
    float nextStrike = 0;
};

}  // namespace Tarvolin::Debug
