#pragma once
#include <string>

#include "engine/assets/Fields.h"

namespace Engine {

/// A key into the localisation tables, authored as {"id": "key"}; Localization turns it into text.
struct LocalizationKey {
    std::string id;

    [[nodiscard]] bool IsSet() const { return !id.empty(); }
    void Reflect(Fields& f) { f.Field("id", id); }
    bool operator==(const LocalizationKey&) const = default;
};

}  // namespace Engine
