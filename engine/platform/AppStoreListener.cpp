/*
 * Turns the store's two failure enums into fixed texts, one overload each; the returned views
 * point at string literals, so they stay valid for the whole run.
 */
#include "engine/platform/AppStoreListener.h"

namespace Engine {

std::string_view ToString(EStoreInitFailure reason) {
    switch (reason) {
        case EStoreInitFailure::PurchasingUnavailable: return "PurchasingUnavailable";
        case EStoreInitFailure::NoProductsAvailable: return "NoProductsAvailable";
        case EStoreInitFailure::AppNotKnown: return "AppNotKnown";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "Unknown";
}

std::string_view ToString(EStorePurchaseFailure reason) {
    switch (reason) {
        case EStorePurchaseFailure::PurchasingUnavailable: return "PurchasingUnavailable";
        case EStorePurchaseFailure::ExistingPurchasePending: return "ExistingPurchasePending";
        case EStorePurchaseFailure::ProductUnavailable: return "ProductUnavailable";
        case EStorePurchaseFailure::PaymentDeclined: return "PaymentDeclined";
        case EStorePurchaseFailure::UserCancelled: return "UserCancelled";
        case EStorePurchaseFailure::Unknown: return "Unknown";
    }
    // Same text as the Unknown enumerator gives, so the two cannot be told apart.
    return "Unknown";
}

}  // namespace Engine
