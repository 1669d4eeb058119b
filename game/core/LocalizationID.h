#pragma once
#include <string>

namespace Engine {
class Fields;
}

namespace Tarvolin {

/// An authored key of the localisation tables ({"id": "key"}); the text itself is looked up when it is shown.
class LocalizationID {
public:
    LocalizationID() = default;
    explicit LocalizationID(std::string id) : id(std::move(id)) {}

    [[nodiscard]] const std::string& ID() const { return id; }
    /// The key's text in the current language (Engine::Localization: English when the language lacks it, the key
    /// itself when no table has it).
    [[nodiscard]] std::string ToString() const;
    void Reflect(Engine::Fields& fields);

    bool operator==(const LocalizationID&) const = default;

private:
    std::string id;
};

}  // namespace Tarvolin
