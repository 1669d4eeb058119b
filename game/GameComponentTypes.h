#pragma once

namespace Tarvolin {

/// Registers every component type of the game (each folder's own list) with Engine::ComponentTypes, so any scene,
/// template or window can name them. Call at start-up, after Engine::Boot and before any scene is read; calling
/// again does nothing.
class GameComponentTypes {
public:
    static void Register();
};

}  // namespace Tarvolin
