#pragma once
#include <vector>

#include "game/progress/ArenaProgress.h"

namespace Tarvolin::Meta::Arenas {

/// The arenas the player has reached, inside the saved document. An arena is unlocked when the list holds a record
/// with its index; lookups take the first such record.
class ArenasManager {
public:
    /// Gives a player without any arena the first one, with its access already paid. Does not save.
    void Initialize();

    /// In the order the arenas were reached.
    [[nodiscard]] const std::vector<ArenaProgress>& ArenasProgression() const { return arenasProgression; }

    void Reflect(Engine::Fields& fields);

private:
    std::vector<ArenaProgress> arenasProgression;
};

}  // namespace Tarvolin::Meta::Arenas
