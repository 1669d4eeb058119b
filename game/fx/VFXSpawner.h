#pragma once
#include "engine/core/Math.h"

namespace Engine {
class Entity;
class Template;
class Transform;
}  // namespace Engine

namespace Tarvolin::Utilities {

/// Places copies of effect templates for combat code, which holds its effects as authored template references.
/// A null template (an effect left unauthored) places nothing. Positions are world units, delays game seconds; a
/// delay of 0 or less keeps the copy until its parent or scene goes.
class VFXSpawner {
public:
    /// A copy at `position` at the root of the active scene, unrotated, whatever the template's own rotation.
    static void SpawnVFXAtPosition(const Engine::Template* vfx, Engine::Vector3 position, float destroyDelay);
    /// A copy under `root` (so it moves with it), `offset` added to its authored local position. Returns the
    /// copy (owned by its scene; keep it as a Ref), or null when `vfx` is null.
    static Engine::Entity* SpawnVFXInTransform(const Engine::Template* vfx, Engine::Transform& root,
                                               Engine::Vector3 offset, float destroyDelay);
};

}  // namespace Tarvolin::Utilities
