#pragma once
#include "engine/core/Object.h"
#include "game/ui/common/PurchaseButton.h"

namespace Tarvolin::Talents {

class TalentNode;

/// The price button of a talent's purchase label: a PurchaseButton that also needs its node to be Available, so
/// neither a bought node nor a locked one takes the price again.
class TalentPurchaseButton : public UI::PurchaseButton {
public:
    /// The node whose talent the button buys; the button cannot buy without one.
    void SetNode(TalentNode& node);

    [[nodiscard]] const char* TypeName() const override { return "TalentPurchaseButton"; }

protected:
    [[nodiscard]] bool AdditionalPurchaseCondition() const override;

private:
    Engine::Ref<TalentNode> node;
};

}  // namespace Tarvolin::Talents
