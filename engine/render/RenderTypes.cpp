/*
 * Registers the render components under the names templates use, then the sprite loader.
 */
#include "engine/render/RenderTypes.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/LineVisual.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SplineShape.h"
#include "engine/render/SpriteLoader.h"
#include "engine/render/SpriteVisual.h"
#include "engine/render/TrailVisual.h"

namespace Engine {

void RenderTypes::Register() {
    // The string is the lookup key for the type. Renaming one breaks templates that use the old
    // name; SplineShape's matches what its TypeName returns.
    ComponentTypes::Register<Camera>("Camera");
    ComponentTypes::Register<SpriteVisual>("SpriteVisual");
    ComponentTypes::Register<LineVisual>("LineVisual");
    ComponentTypes::Register<TrailVisual>("TrailVisual");
    ComponentTypes::Register<ParticleEmitter>("ParticleEmitter");
    ComponentTypes::Register<SplineShape>("SplineShape");
    SpriteLoader::Register();
}

}  // namespace Engine
