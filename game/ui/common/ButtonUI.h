#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {
class Button;
class Fields;
class Text;
}  // namespace Engine

namespace Tarvolin::UI {

/// A button with two looks and a label: the active-state entities show while it is interactable, the inactive-state
/// ones while it is not, and every text of `texts` shows the same label.
class ButtonUI : public Engine::Component {
public:
    /// Raised on every click of the button.
    Engine::Event<> Clicked;

    [[nodiscard]] bool Interactable() const;
    /// Sets the button's interactable flag and switches the two looks.
    void SetInteractable(bool value);
    /// Sets every text of `texts`.
    void SetText(const std::string& value);

    void OnCreated() override;
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "ButtonUI"; }

private:
    Engine::Ref<Engine::Button> button;
    std::vector<Engine::Ref<Engine::Entity>> activeStateObjects;
    std::vector<Engine::Ref<Engine::Entity>> inactiveStateObjects;
    std::vector<Engine::Ref<Engine::Text>> texts;
    Engine::Subscription clickSubscription;
};

}  // namespace Tarvolin::UI
