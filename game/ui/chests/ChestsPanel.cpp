/*
 * Builds a fixed row of chest slots and keeps it matched to the player's chests. OnCreated makes
 * the slots, so they exist when OnFirstFrame subscribes to chest changes and fills them from the
 * stored states. Later changes reach CheckForNewChest, which finds a slot for a chest not yet
 * shown.
 */
#include "game/ui/chests/ChestsPanel.h"

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/UiRect.h"
#include "game/core/Development.h"
#include "game/core/Global.h"
#include "game/progress/PlayerProgress.h"
#include "game/ui/chests/ChestButton.h"

namespace Tarvolin::Meta::Chests {
namespace {
constexpr const char* chestsPanelLogSource = "ChestsPanel";
}  // namespace

void ChestsPanel::Reflect(Engine::Fields& fields) {
    fields.Field("chestButtonTemplate", chestButtonTemplate);
    fields.Field("slotsRoot", slotsRoot);
}

void ChestsPanel::OnCreated() {
    std::shared_ptr<Engine::Template> slot = chestButtonTemplate.Get();
    // Without a slotsRoot the slots go directly under the panel itself.
    Engine::Transform& parent = slotsRoot ? slotsRoot->GetTransform() : GetTransform();
    if (!slot) {
        Engine::Log::Error(chestsPanelLogSource, "the chest panel has no chestButtonTemplate: it shows no chests");
        return;
    }
    for (int i = 0; i < ChestsManager::MaxChests; ++i) {
        Engine::Entity& copy = Engine::Templates::Copy(*slot, &parent);
        // A copy without a ChestButton adds no entry, so `chestButtons` can be shorter than
        // MaxChests; code that walks it goes by its real size.
        if (auto* button = copy.Find<ChestButton>()) chestButtons.emplace_back(button);
        else Engine::Log::Error(chestsPanelLogSource, "the chest slot template has no ChestButton at its root");
    }
}

void ChestsPanel::OnFirstFrame() {
    Progress::PlayerProgress* progress = Global::PlayerProgress();
    if (!progress) return;
    ChestsManager& chests = progress->ChestsData();
    chestSubscription = chests.OnChestStateChanged.Add([this](const ChestsManager::ChestState& state) {
        CheckForNewChest(state);
    });
    const auto& states = chests.ChestsStates();
    // Stops at the shorter list, so neither extra chests nor extra slots are read past the end.
    for (size_t i = 0; i < states.size() && i < chestButtons.size(); ++i)
        if (chestButtons[i]) chestButtons[i]->Initialize(states[i]);
}

void ChestsPanel::OnFrame() {
    if (!Development::IsEnabled() || !Engine::Input::KeyPressedThisFrame(Engine::EKey::J)) return;
    if (Progress::PlayerProgress* progress = Global::PlayerProgress()) progress->ChestsData().AddRandomChest();
}

void ChestsPanel::CheckForNewChest(const ChestsManager::ChestState& state) {
    // This pass must finish before an empty slot is sought. With slots holding chest 7, nothing
    // and chest 9, a change to chest 9 ends here; stopping at the first empty slot would show it
    // twice.
    for (const Engine::Ref<ChestButton>& button : chestButtons)
        if (button && button->ReferencedChest() == state.InstanceID()) return;
    for (const Engine::Ref<ChestButton>& button : chestButtons) {
        // A slot whose chest is gone counts as empty: a claimed chest's own contents may hold the next chest.
        if (button && !button->ReferencedChestState()) {
            button->Initialize(state);
            return;
        }
    }
}

}  // namespace Tarvolin::Meta::Chests
