#pragma once
// What an app store sells and what it reports about a payment: plain records copied freely between the store and
// the game.
#include <span>
#include <string>
#include <string_view>

namespace Engine {

/// How the store treats a product after it is paid for.
enum class EStoreProductType {
    /// Bought again and again; forgotten by the store once confirmed.
    Consumable = 0,
    /// Bought once; the store keeps it and hands it back on RestorePurchases.
    NonConsumable = 1,
    /// Renewed by the store; treated like NonConsumable by the sandbox store.
    Subscription = 2,
};
[[nodiscard]] std::span<const std::string_view> EnumNames(EStoreProductType);

/// A product the game declares to the store before it initialises.
struct StoreProductDefinition {
    std::string id;
    EStoreProductType type = EStoreProductType::Consumable;
};

/// A product as the store knows it, with what the player's store shows for it.
struct StoreProduct {
    StoreProductDefinition definition;
    /// ISO 4217 code of the player's currency ("USD", "JPY").
    std::string isoCurrencyCode;
    /// The price in that currency.
    double localizedPrice = 0;
    /// The price as the store writes it ("$0.99", "0,99 €").
    std::string localizedPriceString;
    std::string localizedTitle;
};

/// A payment the store took and keeps open until the game confirms it. The transaction id is unique per payment and
/// stays the same when the store delivers the same payment again (after a restart, or when restoring a
/// non-consumable), so the game can tell a new payment from one it has already granted.
struct StorePurchase {
    StoreProduct product;
    std::string transactionId;
};

}  // namespace Engine
