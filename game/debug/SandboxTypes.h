#pragma once

namespace Tarvolin::Debug {

/// Registers the component types of the developer scenes (game/debug) with Engine::ComponentTypes, so
/// `Scenes/Sandbox.json`, `Scenes/Arena.json`, `Scenes/Effects.json` and `Scenes/Skirmish.json` can name them. Call
/// at start-up, before any scene is read; calling again does nothing.
class SandboxTypes {
public:
    static void Register();
};

}  // namespace Tarvolin::Debug
