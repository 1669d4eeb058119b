/*
 * Walks a bank's items once, in authored order, and reports bad identifiers through the reading
 * pass without changing or removing an item.
 */
#include "game/core/DataBanks/ItemIDCheck.h"

#include <string>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "game/core/DataBanks/DataBankItem.h"

namespace Tarvolin::DataBanks {
namespace {
std::string Describe(const DataBankItem& item, size_t index) {
    return item.Name().empty() ? fmt::format("items[{}]", index) : fmt::format("items[{}] '{}'", index, item.Name());
}
}  // namespace

void ItemIDCheck::Report(Engine::Fields& fields, std::span<const DataBankItem* const> items) {
    std::unordered_map<int, size_t> firstIndex;
    for (size_t i = 0; i < items.size(); ++i) {
        const DataBankItem& item = *items[i];
        if (item.ID() < 1) {
            fields.Error(fmt::format("{} has identifier {}; identifiers start at 1, so it can never be found",
                                     Describe(item, i), item.ID()));
            // Skipping the map here means two items with identifier 0 each get the message above
            // and are not also reported as duplicates.
            continue;
        }
        // emplace keeps an existing entry, so with identifiers 3, 5, 3, 3 both later items are
        // reported against items[0].
        auto [found, added] = firstIndex.emplace(item.ID(), i);
        if (!added)
            fields.Error(fmt::format("{} has identifier {}, already used by {}; lookups find only the first",
                                     Describe(item, i), item.ID(), Describe(*items[found->second], found->second)));
    }
}

}  // namespace Tarvolin::DataBanks
