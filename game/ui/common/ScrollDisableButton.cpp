#include "game/ui/common/ScrollDisableButton.h"

#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
// UiRect first: ScrollView.h uses it complete.
#include "engine/ui/UiRect.h"
#include "engine/ui/ScrollView.h"

namespace Tarvolin::UI {

void ScrollDisableButton::AddRequiredComponents(Engine::Entity& entity) { entity.FindOrAdd<Engine::Button>(); }

void ScrollDisableButton::OnCreated() { button = GetEntity().Find<Engine::Button>(); }

void ScrollDisableButton::OnFrame() {
    bool pressed = button && button->IsPressed();
    if (pressed && !wasPressed && button->Enabled() && button->Interactable()) {
        if (Engine::ScrollView* scroll = GetEntity().FindAbove<Engine::ScrollView>()) {
            scroll->SetEnabled(false);
            disabledScroll = scroll;
        }
    } else if (!pressed && wasPressed) {
        Release();
    }
    wasPressed = pressed;
}

void ScrollDisableButton::OnDeactivated() {
    // A scroll view must not stay frozen because its button went away while held.
    Release();
    wasPressed = false;
}

void ScrollDisableButton::Release() {
    if (disabledScroll) disabledScroll->SetEnabled(true);
    disabledScroll.Reset();
}

}  // namespace Tarvolin::UI
