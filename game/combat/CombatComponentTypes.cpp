/*
 * Registers the combat components with the engine's ComponentTypes, each under a string name.
 * Register is the entry point; it handles the ground, melee, skin, interface and building types
 * itself and leaves the ranged units and their projectiles to RegisterRanged. The names are plain
 * literals, so renaming a class does not change them, and the compiler does not check that they
 * agree with TypeName().
 */
#include "game/combat/CombatComponentTypes.h"

#include "engine/assets/ComponentTypes.h"
#include "game/combat/AnimationEventsInterceptor.h"
#include "game/combat/Archer.h"
#include "game/combat/ArrowProjectile.h"
#include "game/combat/BombProjectile.h"
#include "game/combat/Bomber.h"
#include "game/combat/Cannon.h"
#include "game/combat/Catapult.h"
#include "game/combat/Building.h"
#include "game/combat/BuildingPiece.h"
#include "game/combat/CombatText.h"
#include "game/combat/DamageableBase.h"
#include "game/combat/Flamethrower.h"
#include "game/combat/FlamethrowerSkin.h"
#include "game/combat/Footman.h"
#include "game/combat/GroundGenerator.h"
#include "game/combat/GroundGizmos.h"
#include "game/combat/GroundSplineDuplicator.h"
#include "game/combat/HealthBar.h"
#include "game/combat/LighteningScript.h"
#include "game/combat/Mage.h"
#include "game/combat/MageProjectile.h"
#include "game/combat/Kamikaze.h"
#include "game/combat/OutOfBoundsDestructor.h"
#include "game/combat/Paratrooper.h"
#include "game/combat/ParatrooperSkin.h"
#include "game/combat/RangedSkin.h"
#include "game/combat/PhysicalPiece.h"
#include "game/combat/SimplePhysicalBombProjectile.h"
#include "game/combat/SpawnBox.h"
#include "game/combat/Spearman.h"
#include "game/combat/Tank.h"
#include "game/combat/TeamSprite.h"
#include "game/combat/TeslaCannon.h"
#include "game/combat/UnitAnimator.h"
#include "game/combat/TeslaSkin.h"
#include "game/combat/UnitSkin.h"
#include "game/combat/UnitSpawnPoint.h"
#include "game/combat/WorldAttachable.h"

namespace Tarvolin::Gameplay {
namespace {

/// The ranged kinds and what they put in the air.
void RegisterRanged() {
    using Engine::ComponentTypes;
    // The name leaves out the namespace: Units::Archer is plain "Archer". Types from different
    // namespaces therefore share one set of names, and each name here has to stay unique.
    ComponentTypes::Register<Units::Archer>("Archer");
    ComponentTypes::Register<Units::Bomber>("Bomber");
    ComponentTypes::Register<Units::Catapult>("Catapult");
    ComponentTypes::Register<Units::Cannon>("Cannon");
    ComponentTypes::Register<Units::Mage>("Mage");
    ComponentTypes::Register<Units::TeslaCannon>("TeslaCannon");
    // The projectiles are registered as components in their own right, because they live on
    // entities of their own: Cannon, for example, copies a template and then looks for a
    // SimplePhysicalBombProjectile on the copy.
    ComponentTypes::Register<Projectiles::ArrowProjectile>("ArrowProjectile");
    ComponentTypes::Register<Projectiles::BombProjectile>("BombProjectile");
    ComponentTypes::Register<Projectiles::SimplePhysicalBombProjectile>("SimplePhysicalBombProjectile");
    ComponentTypes::Register<Projectiles::MageProjectile>("MageProjectile");
    // The spelling is part of the name, so a lookup by string has to use it exactly as written.
    ComponentTypes::Register<LighteningScript>("LighteningScript");
}

}  // namespace

void CombatComponentTypes::Register() {
    using Engine::ComponentTypes;
    // Registered itself, besides being the base of registered types such as BuildingPiece.
    ComponentTypes::Register<DamageableBase>("DamageableBase");
    ComponentTypes::Register<GroundGenerator>("GroundGenerator");
    ComponentTypes::Register<GroundGizmos>("GroundGizmos");
    ComponentTypes::Register<GroundSplineDuplicator>("GroundSplineDuplicator");
    ComponentTypes::Register<Units::Footman>("Footman");
    ComponentTypes::Register<Units::Spearman>("Spearman");
    ComponentTypes::Register<Units::Kamikaze>("Kamikaze");
    ComponentTypes::Register<Units::Paratrooper>("Paratrooper");
    ComponentTypes::Register<Units::Tank>("Tank");
    ComponentTypes::Register<Units::Flamethrower>("Flamethrower");
    ComponentTypes::Register<Units::ParatrooperSkin>("ParatrooperSkin");
    ComponentTypes::Register<Units::FlamethrowerSkin>("FlamethrowerSkin");
    ComponentTypes::Register<Units::RangedSkin>("RangedSkin");
    ComponentTypes::Register<Units::TeslaSkin>("TeslaSkin");
    ComponentTypes::Register<Units::UnitSkin>("UnitSkin");
    ComponentTypes::Register<Units::UnitAnimator>("UnitAnimator");
    ComponentTypes::Register<AnimationEventsInterceptor>("AnimationEventsInterceptor");
    ComponentTypes::Register<HealthBar>("HealthBar");
    ComponentTypes::Register<UI::CombatText>("CombatText");
    ComponentTypes::Register<OutOfBoundsDestructor>("OutOfBoundsDestructor");
    ComponentTypes::Register<UI::WorldAttachable>("WorldAttachable");
    // These work as a group: Building searches its hierarchy for BuildingPiece, SpawnBox,
    // UnitSpawnPoint and TeamSprite, and BuildingPiece searches for PhysicalPiece fragments.
    // BuildingPiece also adds a PhysicalPiece by type in MakePhysical, which does not use the
    // name.
    ComponentTypes::Register<Buildings::Building>("Building");
    ComponentTypes::Register<Buildings::BuildingPiece>("BuildingPiece");
    ComponentTypes::Register<Buildings::PhysicalPiece>("PhysicalPiece");
    ComponentTypes::Register<Buildings::SpawnBox>("SpawnBox");
    ComponentTypes::Register<Buildings::UnitSpawnPoint>("UnitSpawnPoint");
    ComponentTypes::Register<Buildings::TeamSprite>("TeamSprite");
    // RegisterRanged is local to this source file and is called only here; without this call none
    // of the ranged units or projectiles would be registered by Register.
    RegisterRanged();
}

}  // namespace Tarvolin::Gameplay
