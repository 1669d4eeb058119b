#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {
class Button;
class Fields;
class UiGraphic;
class UiRect;
}  // namespace Engine

namespace Tarvolin::UI {

/// Makes a button's look follow its state. The button is active while it is enabled and interactable: then every
/// listed graphic shows the colour it was authored with, otherwise its disabled colour. While an active button is
/// held down its target graphic darkens (unless its transition is none) and the centre label moves by
/// labelOffsetWhenPressed (canvas units, negative to sink).
class ButtonStateSwitcher : public Engine::Component {
public:
    /// One graphic (an Image or a Text) and the colour it takes while the button is not active.
    struct GraphicComponent {
        Engine::Ref<Engine::UiGraphic> graphicTarget;
        Engine::Color disabledColor{0.6f, 0.6f, 0.6f, 1};
        void Reflect(Engine::Fields& fields);
    };

    /// The share of red, green and blue the pressed target graphic keeps.
    static constexpr float PressedShade = 0.87f;

    void AddRequiredComponents(Engine::Entity& entity) override;
    /// Records the authored colours and the label's resting height. An entry that targets neither an Image nor a
    /// Text is an authoring error: logged and left out.
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "ButtonStateSwitcher"; }

private:
    struct Recorded {
        Engine::Ref<Engine::UiGraphic> graphic;
        Engine::Color color;
        Engine::Color disabledColor;
    };
    [[nodiscard]] bool IsActive() const;
    void Apply();
    void OnPointerDown();
    void OnPointerUp();
    void SetLabelHeight(float y) const;

    std::vector<GraphicComponent> graphicComponents;
    Engine::Ref<Engine::UiRect> centerLabel;
    float labelOffsetWhenPressed = 0;

    Engine::Ref<Engine::Button> button;
    std::vector<Recorded> recorded;
    Engine::Color defaultColor = Engine::Color::White();
    float labelRestingY = 0;
    bool lastInteractable = true;
    bool lastEnabled = true;
    // The engine's press goes to the button alone, so the switcher follows the button's pressed state frame by frame.
    bool wasPressed = false;
};

}  // namespace Tarvolin::UI
