#pragma once

namespace Engine {
class Fields;
}

namespace Tarvolin::Meta::Arenas {

/// The stored progress of one arena the player has reached.
struct ArenaProgress {
    /// 0-based index into the level list.
    int ArenaLevel = 0;
    int ArenaPoints = 0;
    /// The access cost has been paid and not yet used up by a match.
    bool AccessPurchased = false;
    /// The completion rewards have been claimed.
    bool RewardReceived = false;

    ArenaProgress() = default;
    ArenaProgress(int arenaLevel, int arenaPoints) : ArenaLevel(arenaLevel), ArenaPoints(arenaPoints) {}

    void Reflect(Engine::Fields& fields);
    bool operator==(const ArenaProgress&) const = default;
};

}  // namespace Tarvolin::Meta::Arenas
