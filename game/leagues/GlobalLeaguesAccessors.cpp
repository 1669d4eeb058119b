// The accessors of Global whose types belong to the leagues.
#include "game/core/Global.h"
#include "game/leagues/LeaguesManager.h"
#include "game/leagues/LeaguesParameters.h"

namespace Tarvolin {

Leagues::LeaguesManager& Global::LeaguesManager() { return Leagues::LeaguesManager::Instance(); }

void Global::InitializeLeagues() {
    if (PlayerProgress()) LeaguesManager().Initialize();
}

const Leagues::LeaguesParameters& Global::LeaguesParameters() {
    // Callers never check for a missing asset; the default record lets the league go on with its constructor's
    // values (one league-less ladder, no names) while the loader has logged what is wrong with the file.
    static const Leagues::LeaguesParameters fallback;
    const Leagues::LeaguesParameters* loaded = Leagues::LeaguesParameters::Instance();
    return loaded ? *loaded : fallback;
}

}  // namespace Tarvolin
