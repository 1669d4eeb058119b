#pragma once

namespace Tarvolin {

/// Registers the component types of the effects and the gameplay camera (game/fx) with Engine::ComponentTypes, so
/// scenes and templates can name them. Call at start-up, before any scene is read; calling again does nothing.
class FxComponentTypes {
public:
    static void Register();
};

}  // namespace Tarvolin
