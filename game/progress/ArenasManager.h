#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "game/progress/ArenaProgress.h"

namespace Tarvolin::Levels {
class LevelConfig;
}
namespace Tarvolin::Progress {
class PlayerProgress;
}

namespace Tarvolin::Meta::Arenas {

/// The arenas the player has reached, inside the saved document. An arena is unlocked when the list holds a record
/// with its index; lookups take the first such record. An arena's numbers (points, target, completion rewards) come
/// from the level at its index, modulo the number of levels, of LevelsParameters. Every change marks the owning
/// document changed. Main thread only.
class ArenasManager {
public:
    /// Changes are saved through `owner`, the document that holds these records and outlives them.
    explicit ArenasManager(Progress::PlayerProgress& owner) : owner(owner) {}

    /// Raised with an arena's index when it becomes unlocked, before the change is saved.
    Engine::Event<int> OnArenaUnlock;

    /// Gives a player without any arena the first one, with its access already paid. Does not save.
    void Initialize();

    /// In the order the arenas were reached.
    [[nodiscard]] const std::vector<ArenaProgress>& ArenasProgression() const { return arenasProgression; }

    [[nodiscard]] bool IsArenaUnlocked(int level) const;
    /// 0 for an arena not unlocked.
    [[nodiscard]] int GetArenaPoints(int level) const;
    [[nodiscard]] bool IsArenaAccessPurchased(int level) const;
    [[nodiscard]] bool IsArenaRewardsClaimed(int level) const;
    /// The arena is unlocked, its rewards not claimed yet, and its points reached its level's target.
    [[nodiscard]] bool CanClaimReward(int level) const;
    /// How full the arena's bar is, 0 .. 1: its points over its target, full when the target is 0 or less.
    [[nodiscard]] float GetPointsFraction(int level) const;

    /// After a match in the selected arena (the document's LevelNumber): a victory adds its level's winPoints, a
    /// defeat takes defeatPoints, kept within 0 .. pointsToComplete; an arena whose rewards are claimed keeps its
    /// points. A match in an arena without a record creates it. Nothing (logged) when the level cannot be found.
    void ChangeCurrentArenaPoints(bool success);
    /// Marks the arena's rewards claimed and unlocks the next arena. Nothing (logged) for an arena not unlocked.
    void SetArenaAsCompleted(int level);
    /// Adds arena `levelToUnlock` and raises OnArenaUnlock; nothing past the last level or when it is unlocked.
    void UnlockNextArena(int levelToUnlock);
    /// Gives the arena's completion rewards, marks it completed (SetArenaAsCompleted) and counts a completed level,
    /// as one change stored durably before it returns. False (logged, nothing given) when CanClaimReward is false.
    bool ClaimCompletionRewards(int level);
    /// Nothing for an arena not unlocked.
    void PurchaseAccessToArena(int level);
    void LockAccessToArena(int level);

    void Reflect(Engine::Fields& fields);

private:
    [[nodiscard]] const ArenaProgress* Find(int level) const;
    [[nodiscard]] ArenaProgress* Find(int level);
    /// The level configuration of arena `level`, or null with an error saying why.
    [[nodiscard]] static const Levels::LevelConfig* LevelAt(int level);

    Progress::PlayerProgress& owner;
    std::vector<ArenaProgress> arenasProgression;
};

}  // namespace Tarvolin::Meta::Arenas
