/*
 * Strikes a building on a timer: OnFrame accumulates elapsed time and decides when a strike is
 * due, and Strike looks up the building and its standing pieces afresh each time.
 */
#include "game/debug/SiegeRam.h"

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "game/combat/Building.h"
#include "game/combat/BuildingPiece.h"
#include "game/match/Level.h"

namespace Tarvolin::Debug {

void SiegeRam::Reflect(Engine::Fields& fields) {
    fields.Field("team", team);
    fields.Field("startDelay", startDelay, {0, 1000});
    fields.Field("interval", interval, {0.05f, 1000});
    fields.Field("damage", damage, {0, 1e6f});
}

void SiegeRam::OnFrame() {
    elapsed += Engine::Time::DeltaTime();
    if (elapsed < startDelay) return;
    // nextStrike counts from the end of startDelay and begins at 0, so the defaults strike at
    // about 3, 3.5 and 4 seconds.
    if (elapsed - startDelay < nextStrike) return;
    // Adding the interval instead of restarting the clock keeps the rhythm; after a long frame,
    // overdue strikes follow one per frame.
    nextStrike += interval;
    Strike();
}

void SiegeRam::Strike() const {
    Gameplay::Level* level = Gameplay::Level::Instance();
    Gameplay::Buildings::Building* building = level ? level->GetBuilding(team) : nullptr;
    if (!building) return;
    std::vector<Gameplay::Buildings::BuildingPiece*> standing;
    for (const auto& piece : building->Pieces())
        if (piece && !piece->IsDead()) standing.push_back(piece.Get());
    // An empty list has no valid index to draw.
    if (standing.empty()) return;
    Gameplay::Buildings::BuildingPiece* target = standing[size_t(Engine::Random::Range(0, int(standing.size())))];
    target->TakeDamage(Gameplay::Units::EAttackType::Cannon, damage);
}

}  // namespace Tarvolin::Debug
