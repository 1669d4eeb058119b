/*
 * Edits and reflects the queue of reward batches. New batches go to the back, so the order of
 * arrival is kept.
 */
#include "game/progress/RewardsManager.h"

#include <cassert>

#include "engine/assets/Fields.h"

namespace Tarvolin::Rewards {

void RewardsManager::RewardsToReceive::Reflect(Engine::Fields& fields) { fields.Field("rewards", rewards); }

void RewardsManager::RemoveRewardAtIndex(int index) {
    assert(index >= 0 && index < RewardsToReceiveCount() && "RewardsManager::RemoveRewardAtIndex: no batch there");
    // Batches behind the removed one move down by one, so an index a caller still holds may name
    // another batch.
    rewardsToReceive.erase(rewardsToReceive.begin() + index);
}

void RewardsManager::AddRewards(std::span<const Reward> rewards) { rewardsToReceive.emplace_back(rewards); }

void RewardsManager::Reflect(Engine::Fields& fields) { fields.Field("rewardsToReceive", rewardsToReceive); }

}  // namespace Tarvolin::Rewards
