#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class UiGroup;
}

namespace Tarvolin::Meta::UI::Tabs {

/// The content of one lobby tab, made from the tab's template under the lobby's panel area when the tab is
/// chosen. It fades in over TweenDuration of real time before its first frame; Hide lets the pointer through at
/// once, fades it out and destroys it. A panel without content of its own shows what its template draws (its title).
class LobbyTabPanel : public Engine::Component {
public:
    static constexpr float TweenDuration = 0.25f;

    /// Fades out and destroys the panel; it takes no pointer from the start of the fade.
    void Hide();

    void AddRequiredComponents(Engine::Entity& entity) override;
    void OnCreated() override;
    void OnFirstFrame() override;
    [[nodiscard]] const char* TypeName() const override { return "LobbyTabPanel"; }

private:
    Engine::Ref<Engine::UiGroup> canvasGroup;
};

}  // namespace Tarvolin::Meta::UI::Tabs
