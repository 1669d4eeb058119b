/*
 * Names the product types in the order of their enum values, so index 1 gives "NonConsumable";
 * reordering either side mismatches them.
 */
#include "engine/platform/StoreProduct.h"

#include <array>

namespace Engine {

std::span<const std::string_view> EnumNames(EStoreProductType) {
    static constexpr std::array<std::string_view, 3> storeProductTypeNames{"Consumable", "NonConsumable",
                                                                           "Subscription"};
    return storeProductTypeNames;
}

}  // namespace Engine
