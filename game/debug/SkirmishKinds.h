#pragma once
#include <optional>
#include <string_view>

#include "game/core/Configs/UnitID.h"

namespace Tarvolin::Debug {

/// The unit kinds the developer scene Skirmish can place, by class name ("Archer"), and the UnitsBank item each is.
class SkirmishKinds {
public:
    /// The UnitsBank item of the kind named `className`; nothing for a name the table does not hold.
    [[nodiscard]] static std::optional<Gameplay::Units::UnitID> Find(std::string_view className);
    /// The names the table holds, comma-separated, for messages.
    [[nodiscard]] static std::string_view Names();
};

}  // namespace Tarvolin::Debug
