#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Tarvolin::Debug {

/// One kind the Skirmish scene can place: its class name and its item of UnitsBank.
struct SkirmishKind {
    std::string_view name;
    int unitID;
};

/// The unit kinds a developer may name on the command line (--kinds, --vs). A new kind is one line here.
class SkirmishKinds {
public:
    [[nodiscard]] static std::span<const SkirmishKind> All();
    /// The UnitsBank identifier of the kind called `name` (its class name, case as written); none for another name.
    [[nodiscard]] static std::optional<int> Find(std::string_view name);
    /// Every known name, comma separated, for messages.
    [[nodiscard]] static std::string Names();
};

}  // namespace Tarvolin::Debug
