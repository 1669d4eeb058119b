/*
 * Reads and writes a transition's authored fields; AnimationGraph::Resolve derives the state
 * indexes from them.
 */
#include "engine/anim/AnimationTransition.h"

#include "engine/assets/Fields.h"

namespace Engine {

void AnimationTransition::Reflect(Fields& f) {
    f.Field("from", from);
    f.Field("to", to);
    f.Field("conditions", conditions);
    f.Field("exitTime", exitTime);
}

}  // namespace Engine
