#pragma once
#include <cstdint>

#include "engine/assets/Fields.h"
#include "game/core/DataBanks/DataBank.h"

namespace Tarvolin::DataBanks {

/// A serialisable reference to one item of a bank, stored and authored as {"id": n}; 0 means no item. The item
/// is looked up on demand and cached: repeated Item() calls are constant-time, and the cache never outlives the
/// bank it points into (it is dropped when the bank is cleared or reloaded).
template <typename TBank, typename TItem>
class DataBankItemID {
public:
    using Bank = ::Tarvolin::DataBanks::DataBank<TBank, TItem>;

    DataBankItemID() = default;
    explicit DataBankItemID(int id) : id(id) {}

    [[nodiscard]] int ID() const { return id; }
    [[nodiscard]] bool IsValid() const { return id > 0; }
    [[nodiscard]] static const TBank* DataBank() { return Bank::Instance(); }

    /// The bank's first item with this identifier, or null (no bank, or no such item: the lookup is tried
    /// again on every call). Valid while the bank stays loaded.
    [[nodiscard]] const TItem* Item() const {
        if (cached && cachedGeneration == Bank::Generation() && cached->ID() == id) return cached;
        const TBank* bank = Bank::Instance();
        cached = bank ? bank->GetItem(id) : nullptr;
        cachedGeneration = Bank::Generation();
        return cached;
    }

    void Reflect(Engine::Fields& fields) { fields.Field("id", id); }

    /// Identifiers are equal when they name the same identifier, whatever their caches hold.
    bool operator==(const DataBankItemID& other) const { return id == other.id; }

private:
    int id = 0;
    mutable const TItem* cached = nullptr;
    mutable uint64_t cachedGeneration = 0;
};

}  // namespace Tarvolin::DataBanks
