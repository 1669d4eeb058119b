#pragma once
#include <string>
#include <string_view>

namespace Engine {
class Entity;
}

namespace Tarvolin::Gameplay {
class Level;
}

namespace Tarvolin::Debug {

/// Sets up a developer scene's battlefield the way a match does: an arena's ground and both sides' buildings. The
/// Siege and Skirmish scenes share it, so a fight in either stands on the same ground between the same walls.
class DebugBattlefield {
public:
    /// Copies arena `arena`'s level template ("Templates/Levels/Arena<N>") into the scene and deactivates
    /// `flatGround` (may be null), the ground it replaces. False, logged under `scene`, when there is no such arena
    /// or it cannot be loaded; the flat ground then stays.
    static bool PlaceArena(int arena, Engine::Entity* flatGround, std::string_view scene);
    /// The BuildingsBank identifier of `name`; 0, logged under `scene` with the names there are, when the bank has
    /// none of that name.
    [[nodiscard]] static int FindBuilding(const std::string& name, std::string_view scene);
    /// Raises building `buildingID` (a BuildingsBank identifier) for the player and its mirrored copy for the
    /// opponent on `level`, at once rather than piece by piece. The fight's start (EventBus::GameStarted) is the
    /// caller's, once the pieces have settled.
    static void RaiseBuildings(Gameplay::Level& level, int buildingID);
};

}  // namespace Tarvolin::Debug
