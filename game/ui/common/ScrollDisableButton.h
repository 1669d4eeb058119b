#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Button;
class ScrollView;
}  // namespace Engine

namespace Tarvolin::UI {

/// For a button inside a scroll view: while the button is held down (pressed while enabled and interactable) the
/// enclosing scroll view is switched off, so moving the finger does not scroll; it is switched on again when the
/// button is released, deactivated or destroyed.
class ScrollDisableButton : public Engine::Component {
public:
    void AddRequiredComponents(Engine::Entity& entity) override;
    void OnCreated() override;
    void OnFrame() override;
    void OnDeactivated() override;
    [[nodiscard]] const char* TypeName() const override { return "ScrollDisableButton"; }

private:
    void Release();

    Engine::Ref<Engine::Button> button;
    // The engine's press goes to the button alone, so this follows the button's pressed state frame by frame.
    bool wasPressed = false;
    Engine::Ref<Engine::ScrollView> disabledScroll;
};

}  // namespace Tarvolin::UI
