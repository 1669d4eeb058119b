#pragma once
#include <string_view>

#include "engine/core/Object.h"
#include "engine/platform/SimulatedAppStore.h"
#include "engine/platform/StoreProduct.h"
#include "game/ui/UIScreenBase.h"

namespace Engine {
class Button;
class Fields;
class Text;
}  // namespace Engine

namespace Tarvolin::UI::IAP {

/// The sandbox store's payment window: the product's title and price, Buy and Cancel. Any way the window closes
/// without Buy (Cancel, the back key, a scene load) answers "cancel", so the store always hears back exactly once.
class StorePurchasePopup final : public UIScreenBase {
public:
    static constexpr std::string_view ClassName = "StorePurchasePopup";

    /// The sandbox store's confirmation prompt: opens the window over everything else. Without a window controller
    /// (or when the window cannot be made) the answer is "cancel" at once.
    static void Ask(const Engine::StoreProduct& product, Engine::SimulatedAppStore::Answer answer);

    /// Shows `product` and keeps `answer` for the player's choice.
    void Initialize(const Engine::StoreProduct& product, Engine::SimulatedAppStore::Answer answer);

    void OnCreated() override;
    /// "titleText", "priceText", "buyButton", "cancelButton".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return ClassName.data(); }

private:
    void Choose(bool pay);

    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Text> priceText;
    Engine::Ref<Engine::Button> buyButton;
    Engine::Ref<Engine::Button> cancelButton;
    Engine::SimulatedAppStore::Answer answer;
    Engine::Subscription buySubscription;
    Engine::Subscription cancelSubscription;
    Engine::Subscription hideSubscription;
};

}  // namespace Tarvolin::UI::IAP
