#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/assets/TemplateRef.h"
#include "game/progress/ChestsManager.h"

namespace Engine {
class Fields;
class UiRect;
}  // namespace Engine

namespace Tarvolin::Meta::Chests {

class ChestButton;

/// The lobby's row of chest slots: ChestsManager::MaxChests copies of `chestButtonTemplate` under `slotsRoot`, slot
/// i showing stored chest i when the panel starts, and each chest received later taking the first empty slot.
/// With the development aids on, the J key adds a random chest. Needs the loaded PlayerProgress to show chests;
/// without one the slots stay empty.
class ChestsPanel final : public Engine::Component {
public:
    /// The slots, in child order.
    [[nodiscard]] const std::vector<Engine::Ref<ChestButton>>& ChestButtons() const { return chestButtons; }

    /// A chest no slot holds yet goes into the first empty slot; nothing when every slot is taken or one holds it.
    void CheckForNewChest(const ChestsManager::ChestState& state);

    /// Makes the slots.
    void OnCreated() override;
    /// Fills the slots with the stored chests and follows chests received from now on.
    void OnFirstFrame() override;
    void OnFrame() override;
    /// "chestButtonTemplate", "slotsRoot".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "ChestsPanel"; }

private:
    Engine::TemplateRef chestButtonTemplate;
    Engine::Ref<Engine::UiRect> slotsRoot;
    std::vector<Engine::Ref<ChestButton>> chestButtons;
    Engine::Subscription chestSubscription;
};

}  // namespace Tarvolin::Meta::Chests
