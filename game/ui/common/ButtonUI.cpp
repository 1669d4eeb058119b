/*
 * Relays the engine button's clicks as the component's own event and pushes one interactable flag
 * or one label to the authored entities and texts. The two looks change in SetInteractable alone,
 * so a flag set directly on the button leaves them as they were.
 */
#include "game/ui/common/ButtonUI.h"

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarvolin::UI {

void ButtonUI::Reflect(Engine::Fields& fields) {
    fields.Field("button", button);
    fields.Field("activeStateObjects", activeStateObjects);
    fields.Field("inactiveStateObjects", inactiveStateObjects);
    fields.Field("texts", texts);
}

void ButtonUI::OnCreated() {
    if (!button) {
        Engine::Log::Error("ButtonUI", "'" + GetEntity().Name() + "': the field 'button' names no button; it never clicks");
        return;
    }
    clickSubscription = button->Clicked.Add([this] { Clicked.Raise(); });
}

bool ButtonUI::Interactable() const { return button && button->Interactable(); }

// Empty list entries are skipped. Without a button the looks still switch, while Interactable()
// goes on returning false.
void ButtonUI::SetInteractable(bool value) {
    if (button) button->SetInteractable(value);
    for (auto& entity : activeStateObjects)
        if (entity) entity->Activate(value);
    for (auto& entity : inactiveStateObjects)
        if (entity) entity->Activate(!value);
}

void ButtonUI::SetText(const std::string& value) {
    for (auto& text : texts)
        if (text) text->SetText(value);
}

}  // namespace Tarvolin::UI
