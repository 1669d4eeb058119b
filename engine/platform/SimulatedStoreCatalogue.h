#pragma once
// What the sandbox store sells, authored in assets/Parameters/SimulatedStoreCatalogue.json, so desktop runs show
// prices in several currencies the way players' stores would.
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Fields;

class SimulatedStoreCatalogue {
public:
    static constexpr std::string_view AssetPath = "Parameters/SimulatedStoreCatalogue";

    /// One product on sale: {"productId", "isoCurrencyCode", "price", "priceString", "title"}.
    struct Entry {
        std::string productId;
        std::string isoCurrencyCode;
        /// In the currency above.
        double price = 0;
        std::string priceString;
        std::string title;
        void Reflect(Fields& fields);
    };

    /// The authored catalogue; an empty one (the store then sells nothing) when the file is missing or unreadable,
    /// which the asset loader logs.
    [[nodiscard]] static SimulatedStoreCatalogue LoadAuthored();

    /// The entry selling `productId`, or null. Valid while the catalogue is unchanged.
    [[nodiscard]] const Entry* Find(std::string_view productId) const;

    /// {"products": [...]}.
    void Reflect(Fields& fields);

    std::vector<Entry> products;
};

}  // namespace Engine
