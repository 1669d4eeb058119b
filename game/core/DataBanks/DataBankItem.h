#pragma once
#include <string>

namespace Engine {
class Fields;
}

namespace Tarvolin::DataBanks {

/// Base of every configuration item of a data bank: an authored identifier, positive and unique within its bank
/// (0 means no item), and the item's name for messages and choice lists.
class DataBankItem {
public:
    [[nodiscard]] int ID() const { return id; }
    /// The authored name ("Archer"); empty when none was given.
    [[nodiscard]] const std::string& Name() const { return name; }

    /// Derived items reflect these two fields first: {"id": 3, "name": "Archer", ...}.
    void Reflect(Engine::Fields& fields);

protected:
    int id = 0;
    std::string name;
};

}  // namespace Tarvolin::DataBanks
