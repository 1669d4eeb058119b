#pragma once
#include <string>
#include <vector>

namespace Engine {
class Fields;
}

namespace Tarvolin::Meta::Chests {

/// The chests the player holds and their opening timers, inside the saved document.
class ChestsManager {
public:
    static constexpr int MaxChests = 4;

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

        void Reflect(Engine::Fields& fields);
        bool operator==(const ChestState&) const = default;
    };

    /// In the order received.
    [[nodiscard]] const std::vector<ChestState>& ChestsStates() const { return chestsStates; }
    /// Every chest ever received; never decreases.
    [[nodiscard]] int ChestsReceivedCount() const { return chestsReceivedCount; }

    void Reflect(Engine::Fields& fields);

private:
    std::vector<ChestState> chestsStates;
    int chestsReceivedCount = 0;
};

}  // namespace Tarvolin::Meta::Chests
