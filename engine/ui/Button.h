#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/UiBinding.h"
#include "engine/ui/UiControl.h"

namespace Engine {

/// A control that is clicked: pressed and released over it with the primary button or finger, while interactive.
class Button final : public UiControl {
public:
    /// Raised on every click, before the authored bindings are called.
    Event<> Clicked;

    /// Authored as "onClick": [{"target": ..., "component": ..., "operation": ...}, ...].
    [[nodiscard]] std::vector<UiBinding>& OnClickBindings() { return onClick; }

    /// What a click does: raises Clicked and calls the bindings; nothing (and false) unless interactive.
    bool Click();

    void OnPointerClick(const PointerEvent& event) override;
    void Reflect(Fields& fields) override;
    const char* TypeName() const override { return "Button"; }

private:
    std::vector<UiBinding> onClick;
};

}  // namespace Engine
