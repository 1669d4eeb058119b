/*
 * Registers the Animator component under the type name "Animator".
 */
#include "engine/anim/AnimationTypes.h"

#include "engine/anim/Animator.h"
#include "engine/assets/ComponentTypes.h"

namespace Engine {

void AnimationTypes::Register() { ComponentTypes::Register<Animator>("Animator"); }

}  // namespace Engine
