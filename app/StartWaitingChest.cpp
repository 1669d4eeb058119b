/*
 * Starts the first waiting chest of the loaded progress and logs the outcome. The checks run from
 * general to particular: a document must exist and be savable, no chest may be opening, and one
 * must still be waiting. Only the first two make the result false; finding nothing to start, or a
 * start that does not take hold, is logged and still returns true.
 */
#include "app/StartWaitingChest.h"

#include <algorithm>
#include <fmt/format.h>
#include <string>

#include "engine/core/Log.h"
#include "game/progress/PlayerProgress.h"

namespace Tarvolin::App {
namespace {
using ChestState = Meta::Chests::ChestsManager::ChestState;

constexpr const char* startChestsLogSource = "App";

// Slots are counted from 0 in the code and from 1 in the log: slot 0 of 4 held chests reads "slot
// 1 of 4".
std::string DescribeChest(const ChestState& chest, size_t slot, size_t held) {
    return fmt::format("chest {} (slot {} of {})", chest.ID, slot + 1, held);
}
}  // namespace

bool StartWaitingChest() {
    using Progress::PlayerProgress;
    if (!PlayerProgress::HasInstance()) {
        Engine::Log::Error(startChestsLogSource, "--start-chests: no saved progress was loaded at start-up");
        return false;
    }
    // A start made in a document that is never saved would be gone at exit while the log said it happened.
    if (PlayerProgress::IsSavingDisabled()) {
        Engine::Log::Error(startChestsLogSource,
                           "--start-chests: no chest is started, since nothing is saved: " +
                               PlayerProgress::SavingDisabledReason());
        return false;
    }
    Meta::Chests::ChestsManager& chests = PlayerProgress::Instance().ChestsData();
    const auto& states = chests.ChestsStates();
    auto opening = std::ranges::find(states, true, &ChestState::IsOpening);
    if (opening != states.end()) {
        Engine::Log::Info(startChestsLogSource,
                          fmt::format("--start-chests: {} is opening already, and one opens at a time",
                                      DescribeChest(*opening, opening - states.begin(), states.size())));
        return true;
    }
    // With no chest opening, as checked above, one that cannot be opened yet is a waiting one.
    // Without that check, this search could pick the chest already under way.
    auto waiting = std::ranges::find(states, false, &ChestState::CanBeOpened);
    if (waiting == states.end()) {
        // An empty list and a list of ready chests both end the search without a match, so the
        // message tells them apart.
        Engine::Log::Info(startChestsLogSource, states.empty() ? std::string("--start-chests: no chest is held")
                                                               : fmt::format("--start-chests: no chest is waiting, "
                                                                             "the {} held are all ready to open",
                                                                             states.size()));
        return true;
    }
    // Slot and ID are taken before the start, since `waiting` may no longer point to a valid entry
    // afterwards.
    size_t slot = waiting - states.begin();
    uint64_t instanceID = waiting->InstanceID();
    chests.StartChestOpening(instanceID);
    // Starting may raise events whose listeners change the list, so the chest is looked up again.
    const ChestState* started = chests.FindChest(instanceID);
    // The start counts as failed when the chest is gone or is neither opening nor ready. Being
    // ready without opening is a success, as a chest may finish at once.
    if (!started || (!started->IsOpening && !started->CanBeOpened)) {
        Engine::Log::Warning(startChestsLogSource,
                             fmt::format("--start-chests: the chest in slot {} did not start opening (see above)",
                                         slot + 1));
        return true;
    }
    // The time left is shown only for a chest still opening, rounded to whole seconds: 89.6 reads
    // "90 s to go".
    Engine::Log::Info(startChestsLogSource,
                      started->CanBeOpened
                          ? fmt::format("--start-chests: {} started opening and is ready at once",
                                        DescribeChest(*started, slot, states.size()))
                          : fmt::format("--start-chests: {} started opening, {:.0f} s to go",
                                        DescribeChest(*started, slot, states.size()), started->TimeLeft));
    return true;
}

}  // namespace Tarvolin::App
