#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Button;
class Entity;
class Fields;
}  // namespace Engine

namespace Tarvolin::DebugUtilities {

/// Opens the debug menu (`debugMenuObject`) on the tenth press of `debugMenuButton` when each press follows the
/// one before within DebugMenuButtonMinClicksInterval seconds of game time. Exists only with the development aids
/// on: otherwise its entity, with the button, the menu and the frame-rate widget below it, switches itself off
/// when created.
class DebugMenuController final : public Engine::Component {
public:
    static constexpr float DebugMenuButtonMinClicksInterval = 0.5f;
    static constexpr int DebugMenuButtonClicksToShowMenu = 10;

    /// One press of the hidden button (above).
    void OnDebugMenuButtonClicked();
    void ShowDebugMenu();
    [[nodiscard]] int Clicks() const { return debugMenuButtonClicks; }

    void OnCreated() override;
    /// "debugMenuButton", "debugMenuObject".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "DebugMenuController"; }

private:
    Engine::Ref<Engine::Button> debugMenuButton;
    Engine::Ref<Engine::Entity> debugMenuObject;
    int debugMenuButtonClicks = 0;
    double debugMenuButtonLastClickTime = 0;
    Engine::Subscription clickSubscription;
};

}  // namespace Tarvolin::DebugUtilities
