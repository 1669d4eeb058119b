#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {
class Entity;
class Fields;
class Text;
class UiGroup;
}  // namespace Engine

namespace Tarvolin::Talents {

class TalentNode;
class TalentPurchaseButton;

/// The small label a tapped talent node opens beside itself: the type's name, its description with the value in
/// whole percent, and either the price button (not yet bought) or a check mark (bought). It scales in over
/// AppearSeconds and closes, scaling out over CloseSeconds and then removing itself, after a purchase or when the
/// pointer is released anywhere but on its price button. Real time throughout.
class TalentPurchaseLabel : public Engine::Component {
public:
    static constexpr float AppearSeconds = 0.25f;
    static constexpr float CloseSeconds = 0.15f;

    /// Raised after a purchase was stored, before the label closes.
    Engine::Event<> OnPurchase;

    /// Shows `node`'s talent; `isPurchased` shows the check mark in place of the price button.
    void Initialize(TalentNode& node, bool isPurchased);
    /// The price button's purchase (the button has taken the price): stores the talent, raises OnPurchase, closes.
    void PurchaseTalent();
    /// Stops taking the pointer and scales out, then removes the label; once.
    void Close();

    [[nodiscard]] bool IsClosing() const { return isClosing; }
    [[nodiscard]] TalentPurchaseButton* PurchaseButton() const { return purchaseButton.Get(); }
    [[nodiscard]] Engine::Text* Description() const { return description.Get(); }
    [[nodiscard]] Engine::Entity* CheckMark() const { return checkMark.Get(); }

    void OnFirstFrame() override;
    void OnFrame() override;
    /// "header", "description", "purchaseButton", "checkMark", "canvasGroup".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "TalentPurchaseLabel"; }

private:
    Engine::Ref<Engine::Text> header;
    Engine::Ref<Engine::Text> description;
    Engine::Ref<TalentPurchaseButton> purchaseButton;
    Engine::Ref<Engine::Entity> checkMark;
    Engine::Ref<Engine::UiGroup> canvasGroup;

    Engine::Ref<TalentNode> referencedNode;
    bool isClosing = false;
    /// The frame the label appeared in: the release that opened it must not close it again.
    uint64_t shownFrame = 0;
    Engine::Subscription purchaseSubscription;
};

}  // namespace Tarvolin::Talents
