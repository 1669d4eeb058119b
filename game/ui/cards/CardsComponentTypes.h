#pragma once

namespace Tarvolin::Meta::Cards {

/// The component types of the cards tab and its windows, registered by name for authored templates.
class CardsComponentTypes {
public:
    static void Register();
};

}  // namespace Tarvolin::Meta::Cards
