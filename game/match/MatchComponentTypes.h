#pragma once

namespace Tarvolin::Gameplay {

/// Registers the component types of game/match with Engine::ComponentTypes, so level templates and scenes can name
/// them ("Level", the battlefield that places the buildings and hosts their construction). Call at start-up, before
/// any scene or template is read; calling again does nothing.
class MatchComponentTypes {
public:
    static void Register();
};

}  // namespace Tarvolin::Gameplay
