#include "engine/render/Visual.h"

#include <algorithm>
#include <iterator>

#include "engine/assets/AssetRef.h"
#include "engine/assets/Fields.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"

namespace Engine {
namespace {
std::vector<Visual*> visuals;
}  // namespace

Visual::Visual() { visuals.push_back(this); }

Visual::~Visual() {
    // Newer visuals die first more often than old ones (effects), so search from the back.
    auto it = std::find(visuals.rbegin(), visuals.rend(), this);
    if (it != visuals.rend()) visuals.erase(std::next(it).base());
}

void Visual::SetSortingLayerName(std::string name) {
    sortingLayer = std::move(name);
    layerVersion = 0;
}

int Visual::SortingLayerIndex() const {
    if (layerVersion != SortingLayers::Version()) {
        layerIndex = SortingLayers::IndexOf(sortingLayer);
        layerVersion = SortingLayers::Version();
    }
    return layerIndex;
}

const std::vector<Visual*>& Visual::All() { return visuals; }

void Visual::Reflect(Fields& f) {
    f.Field("sortingLayer", sortingLayer);
    if (f.IsReading()) layerVersion = 0;
    f.Field("sortingOrder", sortingOrder);
}

void Visual::ReflectSprite(Fields& f, std::string_view key, std::shared_ptr<const Sprite>& sprite) {
    std::string before = sprite ? sprite->Path() : std::string();
    AssetRef<Sprite> reference(before);
    f.Field(key, reference);
    // Only a changed path loads: a sprite made in code, with no file behind it, survives a pass that omits it.
    if (f.IsReading() && reference.Path() != before) sprite = reference.Get();
}

}  // namespace Engine
