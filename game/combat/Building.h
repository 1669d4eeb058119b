#pragma once
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/routines/Routine.h"
#include "game/combat/EUnitTeam.h"
#include "game/combat/EUnitType.h"

namespace Engine {
class Entity;
}

namespace Tarvolin::Gameplay::Buildings {

class BuildingPiece;
class SpawnBox;
class UnitSpawnPoint;

/// A side's building: the root of a BuildingConfig's template, copied by Level::CreateBuilding. It holds the
/// breakable pieces, the spawn points of its side's units, the placement area and a front wall that keeps units
/// in until the fight starts. An opponent's building is mirrored (negative x scale) and has no placement area.
/// Lives for one scene load; the pieces, points and area it lists may be destroyed before it, and are skipped then.
class Building final : public Engine::Component {
public:
    /// Seconds between two pieces appearing when the construction time is long enough for every piece.
    static constexpr float MaxSpawnDelay = 0.2f;
    /// Units above its place a piece starts its construction from.
    static constexpr float ConstructionDrop = 2;

    /// The side's look and rules: call once, right after the copy. For the opponent it mirrors the building and
    /// deactivates the placement area; every piece takes the side's layer and every TeamSprite the side's mark.
    void SetTeam(EUnitTeam team);
    /// The construction animation, a routine for the host that raises the building (the Level): the pieces,
    /// lowest first, drop into place one after another over GeneralParameters::BuildingConstructionTime (at most
    /// MaxSpawnDelay apart). Reorders Pieces.
    [[nodiscard]] Engine::Routine Construct();
    /// Seconds between two pieces of a construction taking `constructionTime` seconds in all.
    [[nodiscard]] static float SpawnDelay(float constructionTime, size_t pieceCount);

    /// World position of a random spawn point for `type`; with none for that type, logged, the average position.
    [[nodiscard]] Engine::Vector3 GetRandomSpawnPosition(Units::EUnitType type) const;
    /// Mean world position of all spawn points; zero when there are none.
    [[nodiscard]] Engine::Vector3 GetAveragePosition() const;
    /// Deactivates the front wall (the fight has started).
    void HideWall();

    /// The pieces, lowest first after Construct; entries read null once destroyed (broken or loosened).
    [[nodiscard]] std::span<const Engine::Ref<BuildingPiece>> Pieces() const { return pieces; }
    /// The spawn points in hierarchy order.
    [[nodiscard]] std::span<const Engine::Ref<UnitSpawnPoint>> SpawnPoints() const { return spawnPoints; }
    /// The placement area found by SetTeam; null before it, once destroyed (at the fight's start), or without one.
    [[nodiscard]] SpawnBox* GetSpawnBox() const { return spawnBox.Get(); }

    /// "frontWall": an entity inside the template.
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "Building"; }
    void OnCreated() override;

private:
    Engine::Ref<Engine::Entity> frontWall;
    std::vector<Engine::Ref<BuildingPiece>> pieces;
    std::vector<Engine::Ref<UnitSpawnPoint>> spawnPoints;
    Engine::Ref<SpawnBox> spawnBox;
    Engine::Subscription gameStartedListener;
};

}  // namespace Tarvolin::Gameplay::Buildings
