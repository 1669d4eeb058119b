#include "game/match/UnitsSpawner.h"

namespace Tarvolin::Gameplay {
void UnitsSpawner::SpawnUnitAtPosition(EUnitTeam, int, Engine::Vector3, int) {}
Engine::Routine UnitsSpawner::RespawnUnits() { co_return; }
Engine::Routine UnitsSpawner::DoubleUnits(int, EUnitTeam) { co_return; }
void UnitsSpawner::DebugSpawnNewUnitAtPosition(int, EUnitTeam, Engine::Vector3) {}
}  // namespace Tarvolin::Gameplay
