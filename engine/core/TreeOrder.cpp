#include "engine/core/TreeOrder.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/core/Scenes.h"

namespace Engine {
namespace {
/// A component's place as numbers compared in turn: scene, root, (1, child index) per level below the root, then
/// (0, component index), so that an entity's own components sort before its children's. Built leaf first.
std::vector<size_t> WalkKey(const Component& component) {
    const auto& own = component.GetEntity().Components();
    auto at = std::find_if(own.begin(), own.end(), [&](const auto& c) { return c.get() == &component; });
    std::vector<size_t> key{size_t(at - own.begin()), 0};
    const Transform* t = &component.GetTransform();
    for (; t->Parent(); t = t->Parent()) {
        key.push_back(t->SiblingIndex());
        key.push_back(1);
    }
    const Entity& root = t->GetEntity();
    size_t sceneIndex = Scenes::Count(), rootIndex = 0;
    for (size_t i = 0; i < Scenes::Count(); ++i)
        if (Scenes::At(i) == root.GetScene()) {
            const auto& roots = Scenes::At(i)->Roots();
            sceneIndex = i;
            rootIndex = size_t(std::find(roots.begin(), roots.end(), &root) - roots.begin());
            break;
        }
    key.push_back(rootIndex);
    key.push_back(sceneIndex);
    std::reverse(key.begin(), key.end());
    return key;
}
}  // namespace

bool TreeOrder::Before(const Component& a, const Component& b) {
    if (&a == &b) return false;
    return WalkKey(a) < WalkKey(b);
}

}  // namespace Engine
