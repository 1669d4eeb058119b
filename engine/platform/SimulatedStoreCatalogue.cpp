/*
 * Fills the catalogue from its JSON asset through Reflect and looks products up by a linear search
 * on their id.
 */
#include "engine/platform/SimulatedStoreCatalogue.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"

namespace Engine {

void SimulatedStoreCatalogue::Entry::Reflect(Fields& fields) {
    fields.Field("productId", productId);
    fields.Field("isoCurrencyCode", isoCurrencyCode);
    fields.Field("price", price);
    fields.Field("priceString", priceString);
    fields.Field("title", title);
}

SimulatedStoreCatalogue SimulatedStoreCatalogue::LoadAuthored() {
    auto loaded = Assets::Load<SimulatedStoreCatalogue>(AssetPath);
    // Returns a copy, so changing the result leaves the loaded asset as it was.
    return loaded ? *loaded : SimulatedStoreCatalogue{};
}

// If an id is listed twice, the first entry wins. The pointer refers into `products`, so adding
// entries can invalidate it.
const SimulatedStoreCatalogue::Entry* SimulatedStoreCatalogue::Find(std::string_view productId) const {
    for (const Entry& entry : products)
        if (entry.productId == productId) return &entry;
    return nullptr;
}

void SimulatedStoreCatalogue::Reflect(Fields& fields) { fields.Field("products", products); }

}  // namespace Engine
