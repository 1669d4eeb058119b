#include "game/progress/ArenasManager.h"

#include "engine/assets/Fields.h"

namespace Tarvolin::Meta::Arenas {

void ArenasManager::Initialize() {
    if (!arenasProgression.empty()) return;
    ArenaProgress first(0, 0);
    first.AccessPurchased = true;
    arenasProgression.push_back(first);
}

void ArenasManager::Reflect(Engine::Fields& fields) { fields.Field("arenasProgression", arenasProgression); }

}  // namespace Tarvolin::Meta::Arenas
