#include "engine/ui/Button.h"

#include "engine/assets/Fields.h"

namespace Engine {

bool Button::Click() {
    if (!IsInteractive()) return false;
    Clicked.Raise();
    // A listener may have destroyed or disabled the button: the bindings still belong to this click.
    for (const UiBinding& binding : onClick) binding.Invoke(*this);
    return true;
}

void Button::OnPointerClick(const PointerEvent&) { Click(); }

void Button::Reflect(Fields& f) {
    UiControl::Reflect(f);
    f.Field("onClick", onClick);
}

}  // namespace Engine
