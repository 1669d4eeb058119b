#pragma once

namespace Tarvolin::Gameplay {

/// Registers the component types of game/combat with Engine::ComponentTypes, so scenes and templates can name
/// them ("DamageableBase", "Footman", "HealthBar", "Building", "BuildingPiece", "GroundGenerator", ...). Call at
/// start-up, before any scene or template is read; calling again does nothing.
class CombatComponentTypes {
public:
    static void Register();
};

}  // namespace Tarvolin::Gameplay
