#pragma once
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/IPointerHandler.h"
#include "engine/ui/UiComponent.h"

namespace Engine {

class UiGraphic;

/// How a control shows its state on its target graphic: not at all, by tinting it (normal, pressed and disabled
/// colours), or by scaling the target's transform while pressed.
enum class EUiTransition { None = 0, Tint = 1, Scale = 2 };
std::span<const std::string_view> EnumNames(EUiTransition);

/// Base of the controls the player operates (Button, Toggle, Slider, TextInput). A control reacts only while it is
/// interactive: interactable, enabled, on an active entity, and allowed by every UiGroup above it. It takes presses
/// from the PointerRouter and shows its state on its target graphic (by default the first graphic on its entity).
class UiControl : public UiComponent, public IPointerHandler {
public:
    UiControl();
    ~UiControl() override;

    [[nodiscard]] bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// Interactable, active and enabled, and allowed by the groups above.
    [[nodiscard]] bool IsInteractive() const;
    /// Down under the pointer right now.
    [[nodiscard]] bool IsPressed() const { return pressed; }

    [[nodiscard]] EUiTransition Transition() const { return transition; }
    void SetTransition(EUiTransition value);
    [[nodiscard]] UiGraphic* TargetGraphic() const { return targetGraphic.Get(); }
    void SetTargetGraphic(UiGraphic* value);
    [[nodiscard]] Color NormalColor() const { return normalColor; }
    [[nodiscard]] Color PressedColor() const { return pressedColor; }
    [[nodiscard]] Color DisabledColor() const { return disabledColor; }
    void SetColors(Color normal, Color pressedTint, Color disabled);
    /// Scale transition: the target's scale while pressed, as a factor of its own.
    [[nodiscard]] float PressedScale() const { return pressedScale; }
    void SetPressedScale(float value) { pressedScale = value; }

    /// Every control on an entity, in creation order (non-owning; includes inactive ones).
    [[nodiscard]] static std::vector<UiControl*> All();
    /// Makes every interactable control non-interactable, remembering which (a tutorial step, a modal moment).
    /// Calling it again also takes the controls made since.
    static void DisableAll();
    /// Makes the controls DisableAll switched off interactable again (those still existing) and forgets them.
    static void RestoreAll();
    /// Forgets what DisableAll remembered (test teardown).
    static void Reset();

    [[nodiscard]] bool AcceptsPress() const override { return true; }
    void OnPointerPress(const PointerEvent& event) override;
    void OnPointerRelease(const PointerEvent& event) override;
    void OnCreated() override;
    void OnFrame() override;
    void OnDeactivated() override;
    /// The interactivity and transition fields; derived controls reflect these first.
    void Reflect(Fields& fields) override;

private:
    enum class EState { Normal, Pressed, Disabled };
    void Show(EState state);

    bool interactable = true;
    EUiTransition transition = EUiTransition::Tint;
    Ref<UiGraphic> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.6f, 0.6f, 0.6f, 0.5f};
    float pressedScale = 0.95f;

    bool pressed = false;
    bool scaled = false;
    Vector3 scaleBeforePress{1, 1, 1};
};

}  // namespace Engine
