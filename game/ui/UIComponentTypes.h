#pragma once

namespace Tarvolin::UI {

/// Registers the component types of game/ui with Engine::ComponentTypes, so scenes and window templates can name
/// them ("UIController", "LobbyScreen", "GameController", ...). Call at start-up after CoreComponentTypes, before
/// any scene or template is read; calling again does nothing.
class UIComponentTypes {
public:
    static void Register();

private:
    /// The lobby's windows and widgets and the currency and reward presentation.
    static void RegisterLobbyTypes();
};

}  // namespace Tarvolin::UI
