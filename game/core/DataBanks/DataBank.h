#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "game/core/DataBanks/DataBankItem.h"
#include "game/core/DataBanks/ItemIDCheck.h"
#include "game/core/StaticRegistries.h"

namespace Tarvolin::DataBanks {

/// Base of every data bank: an authored array of configuration items, loaded on first use from
/// "DataBanks/<TBank::AssetName>.json" and read-only afterwards.
///
///     class UnitsBank : public DataBank<UnitsBank, UnitConfig> {
///     public:
///         static constexpr std::string_view AssetName = "UnitsBank";
///     };
template <typename TBank, typename TItem>
class DataBank {
public:
    /// The loaded bank, or null when its file is missing or unreadable (logged by Assets; the next call tries
    /// again). Once loaded it stays until ClearInstance; pointers to it and its items stay valid until then. A live
    /// reload of its file gives the next call the new bank and a new generation; the old bank stays valid.
    [[nodiscard]] static const TBank* Instance() {
        if (!instance || loadedRevision != Engine::Assets::Revision()) {
            StaticRegistries::Add(&ClearInstance);
            loadedRevision = Engine::Assets::Revision();
            std::shared_ptr<const TBank> loaded =
                Engine::Assets::Load<TBank>(std::string("DataBanks/") + std::string(TBank::AssetName));
            if (loaded != instance) ++generation;
            instance = std::move(loaded);
        }
        return instance.get();
    }
    /// Forgets the loaded bank (test teardown); every pointer into it dangles afterwards, which the identifiers'
    /// caches notice through Generation.
    static void ClearInstance() {
        instance.reset();
        ++generation;
    }
    /// Changes whenever the instance is loaded or cleared: a pointer into the bank taken at one generation is
    /// valid while the generation stays the same.
    [[nodiscard]] static uint64_t Generation() { return generation; }

    /// The items in authored order.
    [[nodiscard]] const std::vector<TItem>& Items() const { return items; }
    /// The first item (in authored order) carrying `id`, or null. A linear search: callers that look up the same
    /// item often keep a DataBankItemID, which caches it.
    [[nodiscard]] const TItem* GetItem(int id) const {
        for (const TItem& item : items)
            if (item.ID() == id) return &item;
        return nullptr;
    }

    /// {"items": [...]}; reading also reports identifiers below 1 and duplicates (see ItemIDCheck).
    void Reflect(Engine::Fields& fields) {
        fields.Field("items", items);
        if (!fields.IsReading()) return;
        std::vector<const DataBankItem*> authored;
        authored.reserve(items.size());
        for (const TItem& item : items) authored.push_back(&item);
        ItemIDCheck::Report(fields, authored);
    }

protected:
    DataBank() = default;

private:
    std::vector<TItem> items;
    static inline std::shared_ptr<const TBank> instance;
    static inline uint64_t generation = 0;
    static inline uint64_t loadedRevision = 0;
};

}  // namespace Tarvolin::DataBanks
