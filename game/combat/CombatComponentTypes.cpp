#include "game/combat/CombatComponentTypes.h"

#include "engine/assets/ComponentTypes.h"
#include "game/combat/AnimationEventsInterceptor.h"
#include "game/combat/CombatText.h"
#include "game/combat/DamageableBase.h"
#include "game/combat/Footman.h"
#include "game/combat/HealthBar.h"
#include "game/combat/OutOfBoundsDestructor.h"
#include "game/combat/UnitAnimator.h"
#include "game/combat/UnitSkin.h"
#include "game/combat/WorldAttachable.h"

namespace Tarvolin::Gameplay {

void CombatComponentTypes::Register() {
    Engine::ComponentTypes::Register<DamageableBase>("DamageableBase");
    Engine::ComponentTypes::Register<Units::Footman>("Footman");
    Engine::ComponentTypes::Register<Units::UnitSkin>("UnitSkin");
    Engine::ComponentTypes::Register<Units::UnitAnimator>("UnitAnimator");
    Engine::ComponentTypes::Register<AnimationEventsInterceptor>("AnimationEventsInterceptor");
    Engine::ComponentTypes::Register<HealthBar>("HealthBar");
    Engine::ComponentTypes::Register<UI::CombatText>("CombatText");
    Engine::ComponentTypes::Register<OutOfBoundsDestructor>("OutOfBoundsDestructor");
    Engine::ComponentTypes::Register<UI::WorldAttachable>("WorldAttachable");
}

}  // namespace Tarvolin::Gameplay
