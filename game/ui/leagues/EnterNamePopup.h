#pragma once
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "game/ui/UIScreenBase.h"

namespace Engine {
class Fields;
class TextInput;
}  // namespace Engine

namespace Tarvolin::UI {
class ButtonUI;
}

namespace Tarvolin::Leagues::UI {

/// The player types a name: the field starts with the current name (the default one until a name is entered) and
/// takes at most LeaguesManager::MaxPlayerNameLength characters; apply can be pressed while the field holds at
/// least one character, stores the name and closes the popup. Needs the loaded saved document.
class EnterNamePopup final : public Tarvolin::UI::UIScreenBase {
public:
    static constexpr std::string_view ClassName = "EnterNamePopup";

    /// Stores the field's text as the player's name (LeaguesManager::SetPlayerName) and hides the popup; nothing
    /// happens while the field is empty.
    void Apply();

    void OnCreated() override;
    /// "inputField", "applyButton".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return ClassName.data(); }

private:
    void RefreshApply();

    Engine::Ref<Engine::TextInput> inputField;
    Engine::Ref<Tarvolin::UI::ButtonUI> applyButton;
    Engine::Subscription inputSubscription;
    Engine::Subscription applySubscription;
};

}  // namespace Tarvolin::Leagues::UI
