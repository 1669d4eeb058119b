#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "game/core/Configs/UnitID.h"

namespace Engine {
class Entity;
}

namespace Tarvolin::Gameplay {
class Level;
}

namespace Tarvolin::Debug {

/// The developer scene Siege (`tarvolin --scene Siege [--building NAME] [--arena N]`): raises the player's
/// building and the opponent's mirrored copy of it on a Level, then starts the fight (EventBus::GameStarted) so
/// the front walls go and the pieces wear their own friction. From then on a stream of `attackers` opponent units
/// of kind `attacker` leaves the opponent's melee spawn points, one every `attackInterval` seconds, each fighting
/// from its first frame, and breaks the player's building. With an arena number whose level template
/// ("Templates/Levels/Arena<N>") exists, that arena's ground replaces the scene's flat one.
class SiegeScene final : public Engine::Component {
public:
    /// What the command line asked for; read when the scene starts. An empty name keeps the authored building.
    struct Options {
        std::string building;
        std::optional<int> arena;
    };
    static void SetOptions(Options options);

    /// Seconds after the buildings stand before the fight starts.
    static constexpr float SettleTime = 0.5f;

    /// "building" (a BuildingsBank name), "flatGround" (the entity an arena replaces), "level", "attacker" (a
    /// UnitID), "attackers" (how many), "attackInterval" (seconds between two).
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "SiegeScene"; }
    void OnFirstFrame() override;

private:
    /// The fight after SettleTime, then the attackers' stream.
    [[nodiscard]] Engine::Routine Fight(Gameplay::Level& battlefield);

    std::string building = "StoneKeep";
    Engine::Ref<Engine::Entity> flatGround;
    Engine::Ref<Engine::Entity> level;
    Gameplay::Units::UnitID attacker;
    int attackers = 30;
    float attackInterval = 0.3f;
};

}  // namespace Tarvolin::Debug
