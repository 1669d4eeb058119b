#pragma once
#include <string_view>
#include <vector>

#include "engine/assets/Fields.h"

namespace Tarvolin::Gameplay::Units {

/// Logs that `level` is outside upgradeParameters (0 to `maxLevel`) of `unitName`, whose values are then not applied.
void ReportOutside(int level, int maxLevel, std::string_view unitName);

/// A kind's authored upgradeParameters: one record per upgrade level, looked up with a logged refusal outside it.
template <typename Record>
class UpgradeTable {
public:
    /// The highest valid upgrade level: length - 1 (-1 when none is authored, so no upgrade is valid).
    [[nodiscard]] int MaxLevel() const { return static_cast<int>(records.size()) - 1; }
    /// The record of `level`; null, logged naming `unitName`, when the level is outside the table.
    [[nodiscard]] const Record* At(int level, std::string_view unitName) const {
        if (level >= 0 && level <= MaxLevel()) return &records[level];
        ReportOutside(level, MaxLevel(), unitName);
        return nullptr;
    }
    void Reflect(Engine::Fields& fields, std::string_view key) { fields.Field(key, records); }

private:
    std::vector<Record> records;
};

}  // namespace Tarvolin::Gameplay::Units
