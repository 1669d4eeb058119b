#pragma once

namespace Tarvolin::Debug {

/// Registers the component types of game/debug with Engine::ComponentTypes, so
/// the developer scenes (`Scenes/Sandbox.json`, `Arena`, `Effects`, `Skirmish`, `Siege`) can name them. Call at
/// start-up, before any scene is read; calling again does nothing.
class SandboxTypes {
public:
    static void Register();
};

}  // namespace Tarvolin::Debug
