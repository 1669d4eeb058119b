/*
 * Recolours a button's graphics when it turns usable or unusable, and shades it and shifts its
 * label while pressed. OnCreated records the resting colours and label height, and everything
 * later is set from those records, so repeated presses do not add up. OnFrame compares the button
 * with the state last seen and calls Apply, OnPointerDown or OnPointerUp on a change.
 */
#include "game/ui/common/ButtonStateSwitcher.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace Tarvolin::UI {

void ButtonStateSwitcher::GraphicComponent::Reflect(Engine::Fields& fields) {
    fields.Field("graphicTarget", graphicTarget);
    fields.Field("disabledColor", disabledColor);
}

void ButtonStateSwitcher::Reflect(Engine::Fields& fields) {
    fields.Field("graphicComponents", graphicComponents);
    fields.Field("centerLabel", centerLabel);
    fields.Field("labelOffsetWhenPressed", labelOffsetWhenPressed);
}

// OnCreated uses the entity's Button without a check, so it relies on this one being there.
void ButtonStateSwitcher::AddRequiredComponents(Engine::Entity& entity) { entity.FindOrAdd<Engine::Button>(); }

void ButtonStateSwitcher::OnCreated() {
    button = GetEntity().Find<Engine::Button>();
    for (size_t i = 0; i < graphicComponents.size(); ++i) {
        Engine::UiGraphic* graphic = graphicComponents[i].graphicTarget.Get();
        // An unset target fails both casts too, so it is logged and skipped before its colour is
        // read.
        if (!dynamic_cast<Engine::Image*>(graphic) && !dynamic_cast<Engine::Text*>(graphic)) {
            Engine::Log::Error("ButtonStateSwitcher",
                               fmt::format("'{}': graphicComponents[{}] (a GraphicComponent) targets neither an Image "
                                           "nor a Text; it is left out",
                                           GetEntity().Name(), i));
            continue;
        }
        // The colour at this moment becomes the enabled colour, so the graphics must not be greyed
        // out yet.
        recorded.push_back({graphic, graphic->GetColor(), graphicComponents[i].disabledColor});
    }
    if (Engine::UiGraphic* target = button->TargetGraphic()) defaultColor = target->GetColor();
    if (centerLabel) labelRestingY = centerLabel->Offset().y;
}

bool ButtonStateSwitcher::IsActive() const { return button && button->Enabled() && button->Interactable(); }

void ButtonStateSwitcher::OnFirstFrame() { Apply(); }

void ButtonStateSwitcher::OnFrame() {
    if (!button) return;
    if (button->Interactable() != lastInteractable || button->Enabled() != lastEnabled) Apply();
    bool pressed = button->IsPressed();
    if (pressed && !wasPressed) OnPointerDown();
    else if (!pressed && wasPressed) OnPointerUp();
    wasPressed = pressed;
}

void ButtonStateSwitcher::Apply() {
    bool active = IsActive();
    for (const Recorded& entry : recorded)
        if (entry.graphic) entry.graphic->SetColor(active ? entry.color : entry.disabledColor);
    // A button disabled while held down gets its label back at once, without waiting for the
    // release.
    if (!active) SetLabelHeight(labelRestingY);
    lastInteractable = button->Interactable();
    lastEnabled = button->Enabled();
}

void ButtonStateSwitcher::OnPointerDown() {
    if (!IsActive()) return;
    Engine::UiGraphic* target = button->TargetGraphic();
    // A button whose transition is None keeps its colour and only shifts its label.
    if (target && button->Transition() != Engine::EUiTransition::None)
        target->SetColor({defaultColor.r * PressedShade, defaultColor.g * PressedShade, defaultColor.b * PressedShade, 1});
    SetLabelHeight(labelRestingY + labelOffsetWhenPressed);
}

void ButtonStateSwitcher::OnPointerUp() {
    SetLabelHeight(labelRestingY);
    // The label is back in place by now. The colour is left alone on an unusable button, so a
    // release does not paint over the disabled colour set by Apply.
    if (!IsActive()) return;
    if (Engine::UiGraphic* target = button->TargetGraphic()) target->SetColor(defaultColor);
}

// Changes only the height and keeps the label's current x.
void ButtonStateSwitcher::SetLabelHeight(float y) const {
    if (!centerLabel) return;
    Engine::Vector2 position = centerLabel->Offset();
    centerLabel->SetOffset({position.x, y});
}

}  // namespace Tarvolin::UI
