#pragma once
#include <string>
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {
class Button;
class Entity;
class Fields;
class Image;
class Text;
}  // namespace Engine

namespace Tarvolin::Talents {

class TalentConfig;
class TalentPurchaseLabel;

/// One button of a talent tree. It shows its talent's icon and value, and a look for each state: Locked,
/// Available (with an arrow while the price is affordable) or Purchased, kept in step with every purchase and
/// balance change while it exists. Tapping an Available or Purchased node opens its purchase label beside it.
/// The state follows the talent rules: a secondary node by the bought count; a main-tree node is Locked when its
/// fork chose another branch, Purchased when bought, Available when it is the first node or a node connecting into
/// it is bought, Locked otherwise. Needs TalentsManager and the loaded PlayerProgress to show anything bought.
class TalentNode : public Engine::Component {
public:
    enum class State { Locked = 0, Available = 1, Purchased = 2 };

    /// Raised after the node was bought through its label and refreshed.
    Engine::Event<> OnPurchase;

    /// Shows `config` as the node named `nodeIndex` ([i] in the secondary tree, [m, b, k] in the main tree) and
    /// starts following purchases and balances. `config` must outlive the node (it lives in the parameter asset).
    void Initialize(const TalentConfig& config, std::vector<int> nodeIndex);
    /// `node` connects into this one: buying it opens this one. The tree adds blockers before the first refresh.
    void AddBlocker(TalentNode& node);
    /// The state by the talent rules, computed now.
    [[nodiscard]] State GetNodeState() const;
    /// Shows the look of the current state (see the class comment); nothing before Initialize.
    void UpdateState();
    /// Shows the affordable arrow only while Available and the price is covered.
    void CheckForArrowVisibility();
    /// Locks the node for good: its fork chose another branch.
    void ForceLock();
    /// A tap: opens the purchase label unless the node is Locked or its label is open.
    void Click();

    [[nodiscard]] const std::vector<int>& NodeIndex() const { return nodeIndex; }
    [[nodiscard]] bool IsSecondaryTreeNode() const { return nodeIndex.size() == 1; }
    [[nodiscard]] State NodeState() const { return nodeState; }
    [[nodiscard]] const TalentConfig* ReferencedConfig() const { return referencedConfig; }
    [[nodiscard]] TalentPurchaseLabel* PurchaseLabel() const { return purchaseLabel.Get(); }
    [[nodiscard]] Engine::Button* Button() const { return button.Get(); }
    [[nodiscard]] Engine::Entity* TalentArrow() const { return talentArrow.Get(); }
    [[nodiscard]] Engine::Text* ValueText() const { return valueText.Get(); }

    /// The node's value as shown: "+{0}%" with value × 100 as a single-precision number shows itself (0.05
    /// shows "+5%").
    [[nodiscard]] static std::string FormatValue(float value);

    void AddRequiredComponents(Engine::Entity& entity) override;
    void OnCreated() override;
    /// "lockedState", "availableState", "purchasedState", "talentArrow", "icon", "purchasedIcon", "valueText",
    /// "purchaseLabelTemplate".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "TalentNode"; }

private:
    [[nodiscard]] bool IsAffordable() const;
    void ShowIcons(bool locked);
    void OnLabelPurchase();

    Engine::Ref<Engine::Entity> lockedState;
    Engine::Ref<Engine::Entity> availableState;
    Engine::Ref<Engine::Entity> purchasedState;
    Engine::Ref<Engine::Entity> talentArrow;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Image> purchasedIcon;
    Engine::Ref<Engine::Text> valueText;
    Engine::TemplateRef purchaseLabelTemplate;

    std::vector<int> nodeIndex;
    std::vector<Engine::Ref<TalentNode>> blockerNodes;
    bool isForciblyLocked = false;
    const TalentConfig* referencedConfig = nullptr;
    State nodeState = State::Locked;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<TalentPurchaseLabel> purchaseLabel;
    Engine::Subscription clickSubscription;
    Engine::Subscription talentPurchaseSubscription;
    Engine::Subscription currencySubscription;
    Engine::Subscription labelPurchaseSubscription;
};

}  // namespace Tarvolin::Talents
