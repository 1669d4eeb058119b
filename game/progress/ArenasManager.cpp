/*
 * Turns match results into arena points, enough points into a claimable reward, and a claim into
 * the next arena. Whether an arena is unlocked is not stored as a flag: Find looks for its record,
 * and the queries answer zero or false without one. Points live in the record, while the target
 * and the points won or lost are read from the level configuration through LevelAt.
 * ClaimCompletionRewards ties the steps together, and completing an arena appends the record that
 * opens the following one.
 */
#include "game/progress/ArenasManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "game/match/LevelConfig.h"
#include "game/match/LevelsParameters.h"
#include "game/progress/PlayerProgress.h"
#include "game/progress/RewardExtensions.h"

namespace Tarvolin::Meta::Arenas {
namespace {
constexpr const char* arenasManagerLog = "ArenasManager";

// Missing parameters count as zero levels, so callers need one check: LevelAt stops before its
// modulo, and UnlockNextArena treats every index as past the end.
int LevelsCount() {
    const Levels::LevelsParameters* parameters = Levels::LevelsParameters::Instance();
    return parameters ? static_cast<int>(parameters->Levels().size()) : 0;
}

// A negative setting becomes 0, which keeps the upper bound of the clamps below from falling under
// their lower bound of 0.
int Target(const Levels::LevelConfig& config) { return std::max(0, config.PointsToComplete()); }
}  // namespace

void ArenasManager::Initialize() {
    // One record of any arena is enough to stop here, so a repeated call adds no duplicate.
    if (!arenasProgression.empty()) return;
    ArenaProgress first(0, 0);
    first.AccessPurchased = true;
    arenasProgression.push_back(first);
}

const ArenaProgress* ArenasManager::Find(int level) const {
    auto found = std::ranges::find(arenasProgression, level, &ArenaProgress::ArenaLevel);
    return found == arenasProgression.end() ? nullptr : &*found;
}

ArenaProgress* ArenasManager::Find(int level) {
    // The cast is sound because this overload runs only on a non-const manager, whose records are
    // therefore not const either.
    return const_cast<ArenaProgress*>(std::as_const(*this).Find(level));
}

const Levels::LevelConfig* ArenasManager::LevelAt(int level) {
    int count = LevelsCount();
    if (level < 0 || count == 0) {
        Engine::Log::Error(arenasManagerLog, fmt::format("arena {} has no level: {}", level,
                                                  count == 0 ? "LevelsParameters lists none" : "it is negative"));
        return nullptr;
    }
    // The index wraps: with 5 levels, arena 7 uses level 2. A count above zero also means
    // Instance() is not null here.
    const Levels::LevelID& id = Levels::LevelsParameters::Instance()->Levels()[level % count];
    const Levels::LevelConfig* config = id.Item();
    if (!config) Engine::Log::Error(arenasManagerLog, fmt::format("arena {}'s level {} is not in LevelsBank", level, id.ID()));
    return config;
}

bool ArenasManager::IsArenaUnlocked(int level) const { return Find(level) != nullptr; }

int ArenasManager::GetArenaPoints(int level) const {
    const ArenaProgress* arena = Find(level);
    return arena ? arena->ArenaPoints : 0;
}

bool ArenasManager::IsArenaAccessPurchased(int level) const {
    const ArenaProgress* arena = Find(level);
    return arena && arena->AccessPurchased;
}

bool ArenasManager::IsArenaRewardsClaimed(int level) const {
    const ArenaProgress* arena = Find(level);
    return arena && arena->RewardReceived;
}

bool ArenasManager::CanClaimReward(int level) const {
    const ArenaProgress* arena = Find(level);
    if (!arena || arena->RewardReceived) return false;
    const Levels::LevelConfig* config = LevelAt(level);
    return config && arena->ArenaPoints >= Target(*config);
}

float ArenasManager::GetPointsFraction(int level) const {
    const Levels::LevelConfig* config = LevelAt(level);
    if (!config) return 0;
    int target = Target(*config);
    // Must come before the division; an arena that needs no points shows as full even without a
    // record.
    if (target == 0) return 1;
    return std::clamp(static_cast<float>(GetArenaPoints(level)) / static_cast<float>(target), 0.f, 1.f);
}

void ArenasManager::ChangeCurrentArenaPoints(bool success) {
    int level = owner.LevelNumber();
    const Levels::LevelConfig* config = LevelAt(level);
    if (!config) return;
    // With a target of 100, a win worth 10 takes 95 points to 100, and a defeat costing 10 takes 5
    // points to 0.
    int delta = success ? config->WinPoints() : -config->DefeatPoints();
    if (ArenaProgress* arena = Find(level)) {
        if (arena->RewardReceived) return;
        arena->ArenaPoints = std::clamp(arena->ArenaPoints + delta, 0, Target(*config));
    } else {
        // The new record starts from 0 points, so a defeat is stored as 0 and a win as at most the
        // target.
        arenasProgression.emplace_back(level, std::clamp(delta, 0, Target(*config)));
    }
    owner.MarkChanged();
}

void ArenasManager::SetArenaAsCompleted(int level) {
    ArenaProgress* arena = Find(level);
    if (!arena) {
        Engine::Log::Error(arenasManagerLog, fmt::format("arena {} is not unlocked, so it cannot be completed", level));
        return;
    }
    arena->RewardReceived = true;
    owner.MarkChanged();
    // This may append to the vector and move its records, so `arena` must not be used after the
    // call.
    UnlockNextArena(level + 1);
}

void ArenasManager::UnlockNextArena(int levelToUnlock) {
    if (levelToUnlock < 0 || levelToUnlock >= LevelsCount() || IsArenaUnlocked(levelToUnlock)) return;
    // The record is added before the event is raised, so a handler asking IsArenaUnlocked already
    // gets true.
    arenasProgression.emplace_back(levelToUnlock, 0);
    owner.MarkChanged();
    OnArenaUnlock.Raise(levelToUnlock);
}

bool ArenasManager::ClaimCompletionRewards(int level) {
    if (!CanClaimReward(level)) {
        Engine::Log::Warning(arenasManagerLog, fmt::format("arena {}'s completion rewards cannot be claimed", level));
        return false;
    }
    // Not null: CanClaimReward has just found the same configuration.
    const Levels::LevelConfig* config = LevelAt(level);
    // RewardReceived is set before the rewards are handed out, so a second claim made while they
    // are being received fails CanClaimReward.
    SetArenaAsCompleted(level);
    owner.CompleteLevel();
    Rewards::RewardExtensions::Receive(config->ArenaCompletionRewards());
    (void)owner.Flush();
    return true;
}

// Only sets the flag; no currency is taken here, so charging the access cost is up to the caller.
void ArenasManager::PurchaseAccessToArena(int level) {
    if (ArenaProgress* arena = Find(level)) {
        arena->AccessPurchased = true;
        owner.MarkChanged();
    }
}

void ArenasManager::LockAccessToArena(int level) {
    if (ArenaProgress* arena = Find(level)) {
        arena->AccessPurchased = false;
        owner.MarkChanged();
    }
}

void ArenasManager::Reflect(Engine::Fields& fields) { fields.Field("arenasProgression", arenasProgression); }

}  // namespace Tarvolin::Meta::Arenas
