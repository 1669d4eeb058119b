#pragma once
#include <span>
#include <vector>

#include "game/progress/Reward.h"

namespace Tarvolin::Rewards {

/// The batches of rewards waiting to be shown and received in the lobby, inside the saved document.
class RewardsManager {
public:
    /// One batch, received together.
    class RewardsToReceive {
    public:
        RewardsToReceive() = default;
        /// Keeps a copy of `rewards`.
        explicit RewardsToReceive(std::span<const Reward> rewards) : rewards(rewards.begin(), rewards.end()) {}

        [[nodiscard]] const std::vector<Reward>& Rewards() const { return rewards; }

        void Reflect(Engine::Fields& fields);
        bool operator==(const RewardsToReceive&) const = default;

    private:
        std::vector<Reward> rewards;
    };

    /// Oldest first.
    [[nodiscard]] const std::vector<RewardsToReceive>& GetRewardsToReceive() const { return rewardsToReceive; }
    [[nodiscard]] int RewardsToReceiveCount() const { return static_cast<int>(rewardsToReceive.size()); }
    /// Removes that batch (the index must be in range; asserted). Does not mark the document changed: the caller
    /// does.
    void RemoveRewardAtIndex(int index);
    /// Queues a copy of `rewards` as the newest batch. Does not mark the document changed: the caller does.
    void AddRewards(std::span<const Reward> rewards);
    /// Drops every batch. Does not mark the document changed: the caller does.
    void Clear() { rewardsToReceive.clear(); }

    void Reflect(Engine::Fields& fields);

private:
    std::vector<RewardsToReceive> rewardsToReceive;
};

}  // namespace Tarvolin::Rewards
