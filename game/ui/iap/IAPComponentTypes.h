#pragma once

namespace Tarvolin::UI::IAP {

/// Registers the store's component types: the store service, its price buttons and the sandbox payment window.
class IAPComponentTypes {
public:
    static void Register();
};

}  // namespace Tarvolin::UI::IAP
