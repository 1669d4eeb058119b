#pragma once

namespace Tarvolin {

/// Registers the component types of game/core with Engine::ComponentTypes, so scenes and templates can name them
/// ("EnterPoint", "RoutinesHolder"). Call at start-up, before any scene or template is read; calling again does
/// nothing.
class CoreComponentTypes {
public:
    static void Register();
};

}  // namespace Tarvolin
