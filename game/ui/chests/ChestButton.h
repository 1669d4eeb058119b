#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routines/RoutineHandle.h"
#include "game/progress/ChestsManager.h"

namespace Engine {
class Button;
class Entity;
class Fields;
class Image;
class Routine;
class Text;
}  // namespace Engine

namespace Tarvolin::Meta::Chests {

/// One slot of the lobby's chest row. Empty, it shows its locked face; holding a chest it shows `activeState` with
/// the chest's picture and one of three faces: waiting (the begin label and the opening time), opening (the time
/// left, redrawn every TimerInterval seconds of real time) or ready (the open label). A tap on the slot opens the
/// chest popup of a waiting chest or the reward popup of a ready one, and does nothing while the chest opens.
///
/// The slot holds its chest by ChestState::InstanceID and looks it up in the loaded PlayerProgress each time, so a
/// chest that is no longer held (claimed elsewhere, the document replaced) leaves the slot empty.
class ChestButton final : public Engine::Component {
public:
    static constexpr float TimerInterval = 0.5f;

    /// The chest held, or nothing when the slot is empty.
    [[nodiscard]] std::optional<uint64_t> ReferencedChest() const { return referencedChest; }
    /// The held chest's state; null when the slot is empty or the chest is no longer held.
    [[nodiscard]] const ChestsManager::ChestState* ReferencedChestState() const;
    [[nodiscard]] Engine::Entity* OpenButton() const { return openButton.Get(); }
    [[nodiscard]] Engine::Entity* BeginButton() const { return beginButton.Get(); }
    [[nodiscard]] Engine::Text* TimeText() const { return timeText.Get(); }

    /// Shows `state`'s chest in its current face and holds it. A chest missing from ChestsBank is logged and shown
    /// without a picture.
    void Initialize(const ChestsManager::ChestState& state);
    /// The slot's tap: Open for a ready chest, StartOpening for a waiting one, nothing otherwise.
    void OnClickUniversal();
    /// Shows the chest popup, whose start button starts this chest's timer and turns the slot to its opening face.
    void StartOpening();
    /// Shows the reward popup; once its rewards are claimed the slot is empty again.
    void Open();
    /// Redraws the timer text from the held chest.
    void UpdateTimeText();

    /// The text of `timeLeft` seconds: empty without a whole second left (or when not finite), else
    /// TimeFormat::GetTimeText with the largest unit only or with two.
    [[nodiscard]] static std::string TimeLeftText(double timeLeft, bool largestUnitOnly);

    /// Hides activeState and wires the slot's tap.
    void OnCreated() override;
    /// "activeState", "emptyState", "chestImage", "openButton", "beginButton", "timeText", "slotButton".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "ChestButton"; }

private:
    /// The faces of `state`: open label when ready, begin label when waiting, neither while opening.
    void ShowFace(const ChestsManager::ChestState& state);
    /// Empty again, the timer stopped.
    void Release();
    /// Empty again; for the timer itself, which cannot stop itself.
    void Forget();
    void ShowHolding(bool holding);
    Engine::Routine UpdateTimer();

    Engine::Ref<Engine::Entity> activeState;
    Engine::Ref<Engine::Entity> emptyState;
    Engine::Ref<Engine::Image> chestImage;
    Engine::Ref<Engine::Entity> openButton;
    Engine::Ref<Engine::Entity> beginButton;
    Engine::Ref<Engine::Text> timeText;
    Engine::Ref<Engine::Button> slotButton;

    std::optional<uint64_t> referencedChest;
    Engine::RoutineHandle timerRoutine;
    Engine::Subscription clickSubscription;
};

}  // namespace Tarvolin::Meta::Chests
