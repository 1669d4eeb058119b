/*
 * Keeps the player's held chests and moves them from waiting to opening to ready to claimed.
 * StartChestOpening records the start time and launches a Countdown coroutine, MakeReady ends the
 * wait, and ClaimChest removes the chest and gives its contents. The stored start time is the
 * authority: the countdown merely lowers TimeLeft, and CheckChests works it out again from the
 * clock. Chests are tracked by instance ID because list changes can invalidate references, and
 * openingChests links those IDs to their countdowns.
 */
#include "game/progress/ChestsManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/routines/Routines.h"
#include "game/core/Configs/ChestsBank.h"
#include "game/core/Extensions.h"
#include "game/core/RoutinesHolder.h"
#include "game/progress/ChestConfig.h"
#include "game/progress/ChestsParameters.h"
#include "game/progress/PlayerProgress.h"
#include "game/progress/RewardExtensions.h"

namespace Tarvolin::Meta::Chests {
namespace {
constexpr const char* chestsManagerLog = "ChestsManager";
}  // namespace

uint64_t ChestsManager::ChestState::NextInstanceID() {
    // Numbering starts at 1. Copying or moving a state keeps its number, so the identity survives
    // a reallocation of the list.
    static uint64_t last = 0;
    return ++last;
}

bool ChestsManager::ChestState::operator==(const ChestState& other) const {
    return ID == other.ID && IsOpening == other.IsOpening && CanBeOpened == other.CanBeOpened &&
           OpenStartTime == other.OpenStartTime && TimeLeft == other.TimeLeft;
}

void ChestsManager::ChestState::Reflect(Engine::Fields& fields) {
    fields.Field("ID", ID);
    fields.Field("IsOpening", IsOpening);
    fields.Field("CanBeOpened", CanBeOpened);
    fields.Field("OpenStartTime", OpenStartTime);
    fields.Field("TimeLeft", TimeLeft);
}

ChestsManager::~ChestsManager() {
    for (auto& [chest, countdown] : openingChests) Engine::StopRoutine(countdown);
}

const ChestsManager::ChestState* ChestsManager::FindChest(uint64_t instanceID) const {
    auto found = std::ranges::find(chestsStates, instanceID, &ChestState::InstanceID);
    return found == chestsStates.end() ? nullptr : &*found;
}

ChestsManager::ChestState* ChestsManager::Find(uint64_t instanceID) {
    return const_cast<ChestState*>(std::as_const(*this).FindChest(instanceID));
}

const ChestConfig* ChestsManager::ConfigOf(const ChestState& state) {
    const ChestConfig* config = ChestID(state.ID).Item();
    if (!config)
        Engine::Log::Error(chestsManagerLog, fmt::format("chest {} is not in ChestsBank: it is left as it is", state.ID));
    return config;
}

void ChestsManager::AddChest(const ChestID& chestID) {
    if (static_cast<int>(chestsStates.size()) >= MaxChests) {
        Engine::Log::Info(chestsManagerLog, fmt::format("all {} chest slots are taken: chest {} is not added", MaxChests,
                                                 chestID.ID()));
        return;
    }
    const ChestConfig* config = chestID.Item();
    if (!config) {
        Engine::Log::Error(chestsManagerLog, fmt::format("chest {} is not in ChestsBank: it is not added", chestID.ID()));
        return;
    }
    // TimeLeft begins at the full opening time, with a negative setting raised to 0. Even a chest
    // that needs 0 seconds waits here until StartChestOpening makes it ready.
    chestsStates.emplace_back(chestID.ID(), std::max(0, config->SecondsToOpen()));
    // The count rises for any added chest, not just a predefined one, so a chest passed straight
    // to AddChest also moves NextPredefinedChest on by one entry.
    ++chestsReceivedCount;
    owner.MarkChanged();
    uint64_t added = chestsStates.back().InstanceID();
    OnChestStateChanged.Raise(*Find(added));
}

std::optional<ChestID> ChestsManager::NextPredefinedChest() const {
    const ChestsParameters* parameters = ChestsParameters::Instance();
    if (!parameters) return std::nullopt;
    const auto& predefined = parameters->PredefinedChests();
    // With three predefined chests, counts 0, 1 and 2 pick the entries of the same number, and
    // count 3 ends the sequence. The negative test guards the index below.
    if (chestsReceivedCount < 0 || chestsReceivedCount >= static_cast<int>(predefined.size())) return std::nullopt;
    return predefined[chestsReceivedCount];
}

void ChestsManager::AddRandomChest() {
    // If the slots are full, AddChest leaves the count alone, so the same predefined chest is
    // offered again next time.
    if (std::optional<ChestID> predefined = NextPredefinedChest()) {
        AddChest(*predefined);
        return;
    }
    const ChestsBank* bank = ChestsBank::Instance();
    if (!bank) {
        Engine::Log::Error(chestsManagerLog, "there is no ChestsBank: no random chest is added");
        return;
    }
    std::vector<int> weights;
    for (const ChestConfig& chest : bank->Items()) weights.push_back(chest.ProbabilityWeight());
    const ChestConfig* drawn = Extensions::GetRandom(bank->Items(), weights);
    if (!drawn) {
        Engine::Log::Error(chestsManagerLog, "no chest of ChestsBank has a positive probabilityWeight: no random chest is "
                                      "added");
        return;
    }
    AddChest(ChestID(drawn->ID()));
}

double ChestsManager::ElapsedSeconds(ChestState& state, int secondsToOpen) {
    Engine::Clock::TimePoint now = Engine::Clock::Now();
    std::optional<Engine::Clock::TimePoint> start = Engine::Clock::Parse(state.OpenStartTime, TimeFormat);
    if (!start || *start > now) {
        Engine::Log::Warning(chestsManagerLog, fmt::format("chest {} started opening at \"{}\", which {}: it starts again "
                                                    "from now",
                                                    state.ID, state.OpenStartTime,
                                                    start ? "is later than now (the clock moved back)"
                                                          : "cannot be read"));
        state.OpenStartTime = Engine::Clock::Format(now, TimeFormat);
        owner.MarkChanged();
        return 0;
    }
    double elapsed = std::chrono::duration<double>(now - *start).count();
    // For an opening time of 300 seconds, a start 120 seconds ago gives 120 and one 500 seconds
    // ago gives 300, which leaves exactly 0 in StartChestOpening. The inner max keeps the upper
    // bound from falling below the lower one, which std::clamp does not allow.
    return std::clamp(elapsed, 0.0, static_cast<double>(std::max(0, secondsToOpen)));
}

void ChestsManager::StartChestOpening(uint64_t instanceID) {
    ChestState* state = Find(instanceID);
    if (!state) {
        Engine::Log::Warning(chestsManagerLog, "a chest that is no longer held cannot start opening");
        return;
    }
    if (state->CanBeOpened || IsCountdownRunning(instanceID)) return;
    const ChestConfig* config = ConfigOf(*state);
    if (!config) return;
    // A chest that is already opening keeps its stored start, which is how time spent with the
    // game closed counts after a load.
    if (!state->IsOpening) {
        state->IsOpening = true;
        state->OpenStartTime = Engine::Clock::Format(Engine::Clock::Now(), TimeFormat);
        owner.MarkChanged();
    }
    state->TimeLeft = config->SecondsToOpen() - ElapsedSeconds(*state, config->SecondsToOpen());
    if (state->TimeLeft <= 0) {
        MakeReady(*state);
        return;
    }
    RoutinesHolder* host = RoutinesHolder::Current();
    if (!host) {
        Engine::Log::Error(chestsManagerLog, fmt::format("there is no RoutinesHolder to run chest {}'s countdown: it is "
                                                  "brought up to date when the chests are checked again",
                                                  state->ID));
        return;
    }
    openingChests[instanceID] = Engine::StartRoutine(*host, Countdown(this, instanceID));
}

Engine::Routine ChestsManager::Countdown(ChestsManager* self, uint64_t instanceID) {
    for (;;) {
        ChestState* state = self->Find(instanceID);
        if (!state || !state->IsOpening) co_return;
        // TimeLeft can hold a fraction while ticks are whole seconds: 2.5 goes to 1.5, 0.5 and
        // -0.5, so the loop ends after the third tick and MakeReady sets it to 0.
        if (state->TimeLeft <= 0) break;
        co_await Engine::WaitRealSeconds(1.f);
        // The list may have changed during the wait, so the earlier pointer is stale and the chest
        // must be looked up again.
        state = self->Find(instanceID);
        if (!state || !state->IsOpening) co_return;
        // A tick is one second whatever the wait took: time away from the game is caught up from the stored start
        // when the chests are checked again.
        state->TimeLeft -= 1;
    }
    // The entry must go before MakeReady, whose StopCountdown would otherwise find this
    // coroutine's own handle and stop it while it is executing. The lookup below cannot fail,
    // because nothing has suspended since the chest was found at the top of the loop.
    self->openingChests.erase(instanceID);
    self->MakeReady(*self->Find(instanceID));
}

void ChestsManager::MakeReady(ChestState& state) {
    uint64_t instanceID = state.InstanceID();
    StopCountdown(instanceID);
    state.IsOpening = false;
    state.CanBeOpened = true;
    state.TimeLeft = 0;
    owner.MarkChanged();
    // Raised last, with the flags final and the document marked, because a listener may remove the
    // chest and leave `state` dangling.
    OnChestStateChanged.Raise(state);
}

void ChestsManager::StopCountdown(uint64_t instanceID) {
    auto found = openingChests.find(instanceID);
    if (found == openingChests.end()) return;
    Engine::StopRoutine(found->second);
    openingChests.erase(found);
}

void ChestsManager::CheckChests() {
    Engine::Log::Info(chestsManagerLog, "Checking Chests ...");
    // By identity: making one chest ready raises an event whose listeners may change the list.
    std::vector<uint64_t> opening;
    for (const ChestState& state : chestsStates)
        if (state.IsOpening) opening.push_back(state.InstanceID());
    // A chest that a listener removed in the meantime only logs a warning in StartChestOpening,
    // and one with a running countdown is skipped.
    for (uint64_t chest : opening) StartChestOpening(chest);
}

void ChestsManager::RefreshChestsTimersOnUnpause() {
    Engine::Log::Info(chestsManagerLog, "Refreshing Chests Timer ...");
    // The countdowns must stop first: StartChestOpening returns early while one is running, so
    // TimeLeft would not be worked out again from the stored start.
    for (auto& [chest, countdown] : openingChests) Engine::StopRoutine(countdown);
    openingChests.clear();
    CheckChests();
}

void ChestsManager::ForceFinishChestOpening() {
    auto opening = std::ranges::find(chestsStates, true, &ChestState::IsOpening);
    if (opening != chestsStates.end()) MakeReady(*opening);
}

void ChestsManager::RemoveChest(uint64_t instanceID) {
    auto found = std::ranges::find(chestsStates, instanceID, &ChestState::InstanceID);
    if (found == chestsStates.end()) {
        Engine::Log::Warning(chestsManagerLog, "a chest that is no longer held cannot be removed");
        return;
    }
    // Touches only the countdown map, so `found` stays valid for the erase below.
    StopCountdown(instanceID);
    chestsStates.erase(found);
    owner.MarkChanged();
}

bool ChestsManager::ClaimChest(uint64_t instanceID, std::span<const Rewards::Reward> contents) {
    const ChestState* state = FindChest(instanceID);
    if (!state || !state->CanBeOpened) {
        Engine::Log::Warning(chestsManagerLog, state ? fmt::format("chest {} is not ready: nothing is given", state->ID)
                                              : std::string("a chest that is no longer held gives nothing"));
        return false;
    }
    // `state` points into the list and must not be used after this call.
    RemoveChest(instanceID);
    Rewards::RewardExtensions::Receive(contents);
    (void)owner.Flush();
    return true;
}

// StartChestOpening does not limit how many chests open at once, so a caller that wants a single
// one has to ask here first.
bool ChestsManager::IsAnyChestUnlocking() const {
    return std::ranges::any_of(chestsStates, &ChestState::IsOpening);
}

bool ChestsManager::IsCountdownRunning(uint64_t instanceID) const {
    auto found = openingChests.find(instanceID);
    // An entry can outlast its routine, since Countdown's early exits do not erase it, so the
    // handle is asked as well.
    return found != openingChests.end() && found->second.IsRunning();
}

void ChestsManager::FollowApplicationFocus() {
    focusSubscription = Engine::Input::ApplicationFocusChanged().Add([this](bool focused) {
        if (focused) RefreshChestsTimersOnUnpause();
    });
}

// The countdowns are not stored; after a load, CheckChests starts them again for the chests whose
// IsOpening is set.
void ChestsManager::Reflect(Engine::Fields& fields) {
    fields.Field("chestsStates", chestsStates);
    fields.Field("chestsReceivedCount", chestsReceivedCount);
}

}  // namespace Tarvolin::Meta::Chests
