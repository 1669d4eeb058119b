/*
 * Raises one side's building and answers where its units may stand. OnCreated gathers the pieces
 * and spawn points, and SetTeam then hands the side to that list of pieces, so it has to run after
 * OnCreated. Construct works on the same list: it sorts the pieces by height, lifts and hides
 * them, then lets them drop one by one. Pieces and points can be destroyed at any time, so each
 * use checks its reference or clears the dead ones first.
 */
#include "game/combat/Building.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/routines/Wait.h"
#include "engine/tween/Tween.h"
#include "game/combat/BuildingPiece.h"
#include "game/combat/SpawnBox.h"
#include "game/combat/TeamSprite.h"
#include "game/combat/UnitSpawnPoint.h"
#include "game/core/EventBus.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"

namespace Tarvolin::Gameplay::Buildings {

void Building::Reflect(Engine::Fields& fields) { fields.Field("frontWall", frontWall); }

void Building::OnCreated() {
    for (BuildingPiece* piece : GetEntity().FindAllBelow<BuildingPiece>()) pieces.emplace_back(piece);
    // Passing true also collects points on inactive entities; the pieces above are searched
    // without it.
    for (UnitSpawnPoint* point : GetEntity().FindAllBelow<UnitSpawnPoint>(true)) spawnPoints.emplace_back(point);
    gameStartedListener = EventBus::GameStarted.Add([this] { HideWall(); });
}

void Building::SetTeam(EUnitTeam team) {
    spawnBox = GetEntity().FindBelow<SpawnBox>(true);
    if (team == EUnitTeam::Enemy) {
        Engine::Transform& transform = GetTransform();
        Engine::Vector3 scale = transform.LocalScale();
        // Negating x flips whatever sign is there, so a second call for the enemy would turn the
        // building back round.
        transform.SetLocalScale({-scale.x, scale.y, scale.z});
        if (SpawnBox* box = spawnBox.Get()) box->GetEntity().Activate(false);
    }
    for (const Engine::Ref<BuildingPiece>& piece : pieces)
        if (piece) piece->SetTeam(team);
    for (TeamSprite* mark : GetEntity().FindAllBelow<TeamSprite>(true)) mark->SetTeam(team);
}

void Building::HideWall() {
    if (Engine::Entity* wall = frontWall.Get()) wall->Activate(false);
}

float Building::SpawnDelay(float constructionTime, size_t pieceCount) {
    if (pieceCount == 0) return MaxSpawnDelay;
    float count = static_cast<float>(pieceCount);
    // With 40 pieces the limit is 40 * 0.2 = 8 seconds: a construction time of 4 gives 4 / 40 =
    // 0.1 between pieces, while 10 stays at 0.2 and finishes early.
    return constructionTime < count * MaxSpawnDelay ? constructionTime / count : MaxSpawnDelay;
}

Engine::Routine Building::Construct() {
    // Dead references go first because the sort and the loop below dereference every entry without
    // a check.
    std::erase_if(pieces, [](const Engine::Ref<BuildingPiece>& piece) { return !piece; });
    std::ranges::stable_sort(pieces, {}, [](const Engine::Ref<BuildingPiece>& piece) {
        return piece->GetTransform().LocalPosition().y;
    });
    std::vector<Engine::Vector3> places;
    places.reserve(pieces.size());
    for (const Engine::Ref<BuildingPiece>& piece : pieces) {
        Engine::Transform& transform = piece->GetTransform();
        // The resting place is saved before the lift, at the same index as its piece; the drop
        // below returns to it.
        places.push_back(transform.LocalPosition());
        transform.SetLocalPosition(transform.LocalPosition() + Engine::Vector3{0, ConstructionDrop, 0});
        piece->Hide();
    }
    // Past the first wait only the routine's own locals are used: the building may go before its host does.
    float spawnDelay = SpawnDelay(Global::GeneralParameters().BuildingConstructionTime(), pieces.size());
    // Copied: a piece broken during the construction must not shift the remembered places of the others.
    std::vector<Engine::Ref<BuildingPiece>> order = pieces;
    for (size_t i = 0; i < order.size(); ++i) {
        if (BuildingPiece* piece = order[i].Get()) {
            // Both animations outlast the wait, so neighbours overlap: at a delay of 0.2 the piece
            // scales up over 1.25 * 0.17 = 0.2125 seconds and falls for 0.25.
            piece->Show(spawnDelay * 0.85f);
            Engine::Tween::MoveLocal(piece->GetTransform(), places[i], spawnDelay * 1.25f);
        }
        co_await Engine::WaitSeconds(spawnDelay);
    }
}

Engine::Vector3 Building::GetRandomSpawnPosition(Units::EUnitType type) const {
    std::vector<const UnitSpawnPoint*> matching;
    for (const Engine::Ref<UnitSpawnPoint>& point : spawnPoints)
        if (point && point->UnitType() == type) matching.push_back(point.Get());
    if (matching.empty()) {
        Engine::Log::Error("Building", fmt::format("the building '{}' has no spawn point for {} units: they stand at "
                                                   "the middle of its spawn points",
                                                   GetEntity().Name(), Units::EnumNames(type)[size_t(type)]));
        return GetAveragePosition();
    }
    return matching[size_t(Engine::Random::Range(0, static_cast<int>(matching.size())))]->GetTransform().Position();
}

Engine::Vector3 Building::GetAveragePosition() const {
    Engine::Vector3 sum{};
    int count = 0;
    for (const Engine::Ref<UnitSpawnPoint>& point : spawnPoints) {
        // Destroyed points count neither in the sum nor in the divisor; if none is left, the zero
        // return avoids dividing by zero.
        if (!point) continue;
        sum = sum + point->GetTransform().Position();
        ++count;
    }
    if (count == 0) return {};
    return {sum.x / float(count), sum.y / float(count), sum.z / float(count)};
}

}  // namespace Tarvolin::Gameplay::Buildings
