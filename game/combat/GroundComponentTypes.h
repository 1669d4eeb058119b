#pragma once

namespace Tarvolin::Gameplay {

/// Registers the battlefield ground's component types with Engine::ComponentTypes, so level templates can name them
/// ("GroundGenerator", "GroundSplineDuplicator", "GroundGizmos"). Call at start-up, before any template is read;
/// calling again does nothing.
class GroundComponentTypes {
public:
    static void Register();
};

}  // namespace Tarvolin::Gameplay
