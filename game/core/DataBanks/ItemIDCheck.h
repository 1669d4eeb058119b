#pragma once
#include <span>

namespace Engine {
class Fields;
}

namespace Tarvolin::DataBanks {

class DataBankItem;

/// The load-time check of a bank's identifiers: an identifier below 1 can never be looked up, and of two items
/// with one identifier only the first is ever found. Both are authoring errors, reported with the bank file and
/// the item; the items stay as authored.
class ItemIDCheck {
public:
    /// `items` in authored order; reports through `fields` (the bank's reading pass), so messages name its file.
    static void Report(Engine::Fields& fields, std::span<const DataBankItem* const> items);
};

}  // namespace Tarvolin::DataBanks
