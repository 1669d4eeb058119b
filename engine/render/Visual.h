#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace Engine {

class RenderContext;
class Sprite;

/// Base of every component drawn in the world pass. The pass draws active and enabled visuals by sorting layer
/// (see SortingLayers), then order within the layer, then depth (larger z, farther away, first), then creation.
class Visual : public Component {
public:
    Visual();
    ~Visual() override;

    [[nodiscard]] const std::string& SortingLayerName() const { return sortingLayer; }
    /// An unknown name is logged once and sorts as "Default".
    void SetSortingLayerName(std::string name);
    /// Position of the layer in SortingLayers.
    [[nodiscard]] int SortingLayerIndex() const;
    [[nodiscard]] int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    /// This visual's own material instance: changing it changes nothing else.
    [[nodiscard]] Material& GetMaterial() { return material; }
    [[nodiscard]] const Material& GetMaterial() const { return material; }

    /// Submits this visual's triangles; called by the world pass in sorted order.
    virtual void Draw(RenderContext& context) const = 0;

    /// "sortingLayer" and "sortingOrder"; derived visuals reflect these first.
    void Reflect(Fields& fields) override;

    /// Every visual that exists, in creation order (non-owning; the renderer filters the inactive ones).
    [[nodiscard]] static const std::vector<Visual*>& All();

protected:
    /// A sprite field authored as its path under assets/ ("Sprites/Fx/Spark.svg"; empty: none).
    static void ReflectSprite(Fields& fields, std::string_view key, std::shared_ptr<const Sprite>& sprite);

private:
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    Material material;
    mutable int layerIndex = 0;
    mutable uint64_t layerVersion = 0;  // SortingLayers::Version() the index was looked up at; 0: never
};

}  // namespace Engine
