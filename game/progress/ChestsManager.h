#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/routines/RoutineHandle.h"
#include "game/core/Configs/ChestID.h"

namespace Engine {
class Fields;
class Routine;
}  // namespace Engine
namespace Tarvolin::Progress {
class PlayerProgress;
}
namespace Tarvolin::Rewards {
class Reward;
}

namespace Tarvolin::Meta::Chests {

class ChestConfig;

/// The chests the player holds and their opening timers, inside the saved document. A timer's start is stored as
/// local wall-clock text read from Engine::Clock, so it runs on while the game is closed; while the game runs, a
/// countdown on the shared RoutinesHolder ticks once per real second. Every change marks the owning document
/// changed before its event is raised. Main thread only.
class ChestsManager {
public:
    static constexpr int MaxChests = 4;
    /// How OpenStartTime is written: two-digit day and month, four-digit year, 24-hour clock, ASCII digits.
    static constexpr std::string_view TimeFormat = "dd-MM-yyyy HH:mm:ss";

    /// One held chest: waiting (neither flag), opening (IsOpening) or ready (CanBeOpened, TimeLeft 0).
    struct ChestState {
        /// The chest configuration's identifier in the chests bank.
        int ID = 0;
        bool IsOpening = false;
        bool CanBeOpened = false;
        /// Local wall-clock time opening started, "dd-MM-yyyy HH:mm:ss"; empty until then.
        std::string OpenStartTime;
        /// Seconds until the chest can be opened.
        double TimeLeft = 0;

        ChestState() = default;
        ChestState(int id, double timeLeft) : ID(id), TimeLeft(timeLeft) {}

        /// This chest's identity for the run, never stored: what a countdown or a button holds to find the chest
        /// again, since the list's entries move as it grows and two chests may hold the same values.
        [[nodiscard]] uint64_t InstanceID() const { return instanceID; }

        void Reflect(Engine::Fields& fields);
        /// Compares the stored fields only.
        bool operator==(const ChestState& other) const;

    private:
        uint64_t instanceID = NextInstanceID();
        static uint64_t NextInstanceID();
    };

    /// Changes are saved through `owner`, the document that holds these chests and outlives them.
    explicit ChestsManager(Progress::PlayerProgress& owner) : owner(owner) {}
    /// Stops the countdowns, which refer to this record.
    ~ChestsManager();
    ChestsManager(const ChestsManager&) = delete;
    ChestsManager& operator=(const ChestsManager&) = delete;

    /// Raised after a chest was added or became ready. The state is valid during the call only.
    Engine::Event<const ChestState&> OnChestStateChanged;

    /// In the order received.
    [[nodiscard]] const std::vector<ChestState>& ChestsStates() const { return chestsStates; }
    /// Every chest ever received; never decreases.
    [[nodiscard]] int ChestsReceivedCount() const { return chestsReceivedCount; }
    /// The held chest with this identity, or null when it is no longer held. Valid until the list changes.
    [[nodiscard]] const ChestState* FindChest(uint64_t instanceID) const;

    /// Adds a waiting chest of `chestID` and counts it as received. Nothing when MaxChests are held (logged) or
    /// the chest is not in ChestsBank (an error); neither counts.
    void AddChest(const ChestID& chestID);
    /// The next predefined chest (ChestsParameters) while fewer have been received than are authored, else one
    /// drawn by weight from ChestsBank (nothing, with an error, when no weight is positive).
    void AddRandomChest();
    /// The predefined chest the next received chest must be, or nothing once they are all received.
    [[nodiscard]] std::optional<ChestID> NextPredefinedChest() const;

    /// Starts opening the chest: a waiting chest stores now as its start. Its time left is what remains of its
    /// opening time since the start (clamped to 0 .. the opening time); a chest whose time is up is ready at once,
    /// any other gets a countdown. Nothing for a ready chest or one whose countdown runs (never two at once).
    void StartChestOpening(uint64_t instanceID);
    /// Brings every opening chest up to date with the clock: ready when its time is up, else a countdown (start-up).
    void CheckChests();
    /// Stops every countdown and checks the chests again (start-up, and whenever the window regains focus).
    void RefreshChestsTimersOnUnpause();
    /// The first opening chest becomes ready at once and its countdown stops (a cheat).
    void ForceFinishChestOpening();
    /// Stops the chest's countdown and drops the chest; nothing (logged) when it is not held.
    void RemoveChest(uint64_t instanceID);
    /// Gives a ready chest's `contents` and drops the chest as one change, stored durably before it returns. The
    /// chest goes first, so a chest among its contents can take its slot. False (logged, nothing given) when the
    /// chest is not held or not ready.
    bool ClaimChest(uint64_t instanceID, std::span<const Rewards::Reward> contents);
    [[nodiscard]] bool IsAnyChestUnlocking() const;
    /// True while a countdown runs for the chest.
    [[nodiscard]] bool IsCountdownRunning(uint64_t instanceID) const;
    /// From now until this record goes, the window regaining focus runs RefreshChestsTimersOnUnpause.
    void FollowApplicationFocus();

    void Reflect(Engine::Fields& fields);

private:
    friend class Progress::PlayerProgress;  // reads a negative stored count as 0 when it loads

    ChestState* Find(uint64_t instanceID);
    /// The chest's configuration; null, with an error naming the stored identifier, when ChestsBank lacks it.
    static const ChestConfig* ConfigOf(const ChestState& state);
    /// Seconds since the chest started opening, 0 .. secondsToOpen. A start that cannot be read, or one later than
    /// now (the clock moved back), is rewritten as now, so the chest takes its full time from here.
    double ElapsedSeconds(ChestState& state, int secondsToOpen);
    void MakeReady(ChestState& state);
    void StopCountdown(uint64_t instanceID);
    static Engine::Routine Countdown(ChestsManager* self, uint64_t instanceID);

    Progress::PlayerProgress& owner;
    std::vector<ChestState> chestsStates;
    int chestsReceivedCount = 0;
    std::map<uint64_t, Engine::RoutineHandle> openingChests;  // by instance id
    Engine::Subscription focusSubscription;
};

}  // namespace Tarvolin::Meta::Chests
