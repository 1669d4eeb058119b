/*
 * Exposes the surface values to the engine's field reflection, each with its permitted range.
 */
#include "engine/physics/PhysicsMaterial.h"

#include "engine/assets/Fields.h"

namespace Engine {

void PhysicsMaterial::Reflect(Fields& fields) {
    fields.Field("friction", friction, {0, 1000});
    fields.Field("bounciness", bounciness, {0, 1});
}

}  // namespace Engine
