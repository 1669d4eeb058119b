/*
 * Checks the talents view as a player meets it: the tests build it from JSON templates, tap nodes
 * and price buttons, then read back node states, connecting lines, labels and balances. The
 * fixture writes the node, line and label templates, Show builds the view, and Node, StateOf and
 * Line find its parts by index in the live entity tree. Whatever must be there when the tree is
 * built, such as a stored purchase or another talent tree, has to be set before Show, while
 * currency may also be given afterwards.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/core/EventBus.h"
#include "game/ui/talents/SecondaryTalentsTree.h"
#include "game/ui/talents/TalentNode.h"
#include "game/ui/talents/TalentPurchaseButton.h"
#include "game/ui/talents/TalentPurchaseLabel.h"
#include "game/ui/talents/TalentsNodesConnector.h"
#include "game/ui/talents/TalentsTree.h"
#include "tests/game/talents/TalentsTest.h"
#include "engine/assets/JsonValue.h"
#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "game/GameComponentTypes.h"

namespace Tarvolin::Testing {
namespace {
using Currencies::ECurrencyType;
using Talents::TalentNode;
using State = TalentNode::State;

// Plain stand-ins for the authored node, line and label: the parts the view switches, without art.
constexpr std::string_view TalentTestNode = R"({"name": "Node", "components": [
    {"type": "UiRect", "size": [100, 100]}, {"type": "Image", "hitTestable": true}, {"type": "Button"},
    {"type": "TalentNode", "lockedState": "Locked", "availableState": "Available", "purchasedState": "Purchased",
     "talentArrow": "Arrow", "icon": "Icon", "purchasedIcon": "Purchased/Icon", "valueText": "Value",
     "purchaseLabelTemplate": "Templates/Label"}],
  "children": [
    {"name": "Locked", "components": [{"type": "UiRect"}]},
    {"name": "Available", "components": [{"type": "UiRect"}]},
    {"name": "Purchased", "components": [{"type": "UiRect"}],
     "children": [{"name": "Icon", "components": [{"type": "UiRect"}, {"type": "Image"}]}]},
    {"name": "Icon", "components": [{"type": "UiRect"}, {"type": "Image"}]},
    {"name": "Value", "components": [{"type": "UiRect"}, {"type": "Text"}]},
    {"name": "Arrow", "components": [{"type": "UiRect"}]}]})";
// The sprite path must match the file that the fixture's SetUp writes.
constexpr std::string_view TalentTestLine = R"({"name": "Line", "components": [
    {"type": "UiRect", "size": [10, 10], "pivot": [0.5, 0]},
    {"type": "TalentsNodesConnector", "activeConnectionSprite": "Sprites/Active.svg"}]})";
// The label is 300 units wide, so its centre has to stay at least 150 units from the tree's side
// for the whole label to fit.
constexpr std::string_view TalentTestLabel = R"({"name": "Label", "components": [
    {"type": "UiRect", "size": [300, 200]}, {"type": "UiGroup"},
    {"type": "TalentPurchaseLabel", "header": "Header", "description": "Description", "purchaseButton": "Buy",
     "checkMark": "Check", "canvasGroup": "."}],
  "children": [
    {"name": "Header", "components": [{"type": "UiRect"}, {"type": "Text"}]},
    {"name": "Description", "components": [{"type": "UiRect"}, {"type": "Text"}]},
    {"name": "Buy", "components": [{"type": "UiRect", "size": [100, 50]}, {"type": "Image", "hitTestable": true},
                                   {"type": "TalentPurchaseButton", "customCurrencyData": true}]},
    {"name": "Check", "components": [{"type": "UiRect"}]}]})";
// Show replaces the first "-100" in this text, so the treeOffset of TalentsTree must stay the
// first place where it occurs. Both trees share Tree/Content as their root, the main one offset by
// -100 and the secondary one by 300.
constexpr std::string_view TalentTestView = R"({"name": "UI", "components": [
    {"type": "Canvas", "mode": "Overlay", "scaleByHeight": 0.5}],
  "children": [{"name": "Tree", "components": [
      {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1]}, {"type": "Image", "hitTestable": true},
      {"type": "ScrollView", "content": "Tree/Content", "vertical": true, "horizontal": false},
      {"type": "TalentsTree", "talentTemplate": "Templates/Node", "connectionTemplate": "Templates/Line",
       "verticalSpacing": 200, "horizontalSpacing": 200, "treeRoot": "Tree/Content", "treeScroll": "Tree",
       "treeOffset": -100, "secondaryTalentsTree": "Tree"},
      {"type": "SecondaryTalentsTree", "talentTemplate": "Templates/Node", "connectionTemplate": "Templates/Line",
       "verticalSpacing": 200, "treeRoot": "Tree/Content", "treeOffset": 300}],
    "children": [{"name": "Content", "components": [
        {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 0], "size": [0, 400], "pivot": [0.5, 0]}]}]}]})";

class TalentsTreeTest : public TalentsTest {
protected:
    // The base set-up comes first because it creates the assets that Write needs. The component
    // types and the template files must be in place before Show, which makes entities that name
    // them.
    void SetUp() override {
        TalentsTest::SetUp();
        GameComponentTypes::Register();
        Write("Templates/Node.json", TalentTestNode);
        Write("Templates/Line.json", TalentTestLine);
        Write("Templates/Label.json", TalentTestLabel);
        Write("Sprites/Active.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)");
    }

    /// Builds the view (with the main tree at `mainTreeX`, canvas units from the centre) and runs its first frame.
    Talents::TalentsTree& Show(int mainTreeX = -100) {
        std::string text(TalentTestView);
        // Four is the length of "-100"; the new number may be longer or shorter.
        text.replace(text.find("-100"), 4, std::to_string(mainTreeX));
        std::string error;
        std::optional<Engine::JsonValue> document = Engine::JsonValue::Parse(text, error);
        // An ASSERT macro returns without a value, so it cannot be used in a function that returns
        // a reference.
        EXPECT_TRUE(document) << error;
        view = &Engine::Templates::Copy(*Engine::Template::FromJson(*document, "talent view"));
        Frames(2);
        return *view->FindBelow<Talents::TalentsTree>();
    }

    // Compares the whole index, so {0} and {0, -1, -1} are different nodes: the first of the
    // secondary tree and the first of the main tree. Gives null for an index that has no node in
    // the view.
    [[nodiscard]] TalentNode* Node(const Index& index) const {
        for (TalentNode* node : view->FindAllBelow<TalentNode>())
            if (node->NodeIndex() == index) return node;
        return nullptr;
    }
    // A missing node is recorded as a failure, so the Locked returned for it cannot make a test
    // that expects Locked pass.
    [[nodiscard]] State StateOf(const Index& index) const {
        TalentNode* node = Node(index);
        EXPECT_NE(node, nullptr) << "no node [" << index[0] << "...]";
        return node ? node->NodeState() : State::Locked;
    }
    // Both indexes must belong to nodes in the view, because they are dereferenced for the
    // comparison. Null means that no line joins the two.
    [[nodiscard]] Talents::TalentsNodesConnector* Line(const Index& from, const Index& to) const {
        for (auto* line : view->FindAllBelow<Talents::TalentsNodesConnector>())
            if (line->Connects(*Node(from), *Node(to))) return line;
        return nullptr;
    }

    /// Taps the node and then its label's price button, as a player does.
    void Buy(const Index& index) {
        TalentNode* node = Node(index);
        ASSERT_NE(node, nullptr);
        node->Click();
        Frames(1);
        ASSERT_NE(node->PurchaseLabel(), nullptr);
        node->PurchaseLabel()->PurchaseButton()->Click();
        Frames(30);
    }

    // Set by Show; the lookups above dereference it, so they work only after that call.
    Engine::Entity* view = nullptr;
};

// No currency is given, so Available means next in line and not affordable.
TEST_F(TalentsTreeTest, AFreshDocumentOpensOnlyTheFirstNodeOfEachTree) {
    Show();
    EXPECT_EQ(StateOf({0, -1, -1}), State::Available);
    EXPECT_EQ(StateOf({0}), State::Available);
    for (const Index& locked : {Index{0, 0, 0}, Index{0, 0, 1}, Index{0, 1, 0}, Index{1, -1, -1}, Index{1}})
        EXPECT_EQ(StateOf(locked), State::Locked);
}

TEST_F(TalentsTreeTest, BuyingTheForkOpensTheFirstTalentOfEveryBranch) {
    Give(ECurrencyType::Soft, 100);
    Show();
    Buy({0, -1, -1});
    EXPECT_EQ(StateOf({0, -1, -1}), State::Purchased);
    EXPECT_EQ(StateOf({0, 0, 0}), State::Available);
    EXPECT_EQ(StateOf({0, 1, 0}), State::Available);
    EXPECT_EQ(StateOf({0, 0, 1}), State::Locked);
    // The fork costs 10, so 100 - 10 = 90 is left.
    EXPECT_EQ(Progress().CurrenciesData().GetAmount(ECurrencyType::Soft), 90);
}

TEST_F(TalentsTreeTest, BuyingABranchTalentClosesTheLabelLocksTheOtherBranchAndLightsTheLine) {
    Give(ECurrencyType::Soft, 100);
    Show();
    Buy({0, -1, -1});
    ASSERT_NE(Line({0, -1, -1}, {0, 0, 0}), nullptr);
    // Buying the near end alone does not light a line; it lights below, once the far end is bought
    // as well.
    EXPECT_FALSE(Line({0, -1, -1}, {0, 0, 0})->IsActive());
    Buy({0, 0, 0});
    EXPECT_EQ(Node({0, 0, 0})->PurchaseLabel(), nullptr);  // closed and removed
    // Buying a branch talent opens the next one in the same branch and shuts the other branch,
    // although {0, 1, 0} was available a moment before.
    EXPECT_EQ(StateOf({0, 0, 1}), State::Available);
    EXPECT_EQ(StateOf({0, 1, 0}), State::Locked);
    EXPECT_TRUE(Line({0, -1, -1}, {0, 0, 0})->IsActive());
    EXPECT_FALSE(Line({0, -1, -1}, {0, 1, 0})->IsActive());
}

TEST_F(TalentsTreeTest, ABranchBoughtInAnEarlierRunIsLockedOutWhenTheTreeIsBuilt) {
    // Both purchases are in the document before any node exists, so the nodes cannot learn of them
    // from a purchase event and must take their states from what is stored. Branch 1 has a single
    // talent, so {0, 1, 0} also completes it.
    Store({0, -1, -1});
    Store({0, 1, 0});
    Show();
    EXPECT_EQ(StateOf({0, 1, 0}), State::Purchased);
    EXPECT_EQ(StateOf({0, 0, 0}), State::Locked);
    EXPECT_EQ(StateOf({1, -1, -1}), State::Available);  // the branch's end opens the next main node
}

TEST_F(TalentsTreeTest, APurchaseWithTooLittleCurrencyIsRefusedByTheButton) {
    // One less than the fork's price of 10.
    Give(ECurrencyType::Soft, 9);
    Show();
    TalentNode* node = Node({0, -1, -1});
    node->Click();
    Frames(1);
    ASSERT_NE(node->PurchaseLabel(), nullptr);
    EXPECT_FALSE(node->PurchaseLabel()->PurchaseButton()->Button()->Interactable());
    // The click is sent although the button is not interactable: it must neither record the
    // purchase nor take anything from the 9.
    node->PurchaseLabel()->PurchaseButton()->Click();
    Frames(1);
    EXPECT_FALSE(manager->IsTalentPurchased(Index{0, -1, -1}));
    EXPECT_EQ(Progress().CurrenciesData().GetAmount(ECurrencyType::Soft), 9);
}

TEST_F(TalentsTreeTest, ABoughtNodesLabelShowsTheCheckMarkAndCannotBuyAgain) {
    Give(ECurrencyType::Soft, 100);
    // A bought node still opens its label, unlike a locked one, but with the check mark active and
    // the price button inactive.
    Store({0, -1, -1});
    Show();
    TalentNode* node = Node({0, -1, -1});
    node->Click();
    Frames(1);
    Talents::TalentPurchaseLabel* label = node->PurchaseLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->CheckMark()->IsActiveInTree());
    EXPECT_FALSE(label->PurchaseButton()->GetEntity().IsActiveInTree());
    // Store takes no payment, so the full 100 must still be there after the label has been opened.
    EXPECT_EQ(Progress().CurrenciesData().GetAmount(ECurrencyType::Soft), 100);
}

TEST_F(TalentsTreeTest, ALockedNodeOpensNoLabel) {
    // The 100 hard would cover the 5 that node {1} costs, so there it is the lock and not the
    // price that keeps the label from opening.
    Give(ECurrencyType::Hard, 100);
    Show();
    for (const Index& locked : {Index{0, 0, 0}, Index{1}}) {
        Node(locked)->Click();
        Frames(1);
        EXPECT_EQ(Node(locked)->PurchaseLabel(), nullptr);
    }
}

TEST_F(TalentsTreeTest, BuyingTheFirstSecondaryNodeOpensTheNextOne) {
    // Exactly the price of the first node. The second costs 5 too and still becomes available with
    // nothing left, since its state depends on the order of purchases and not on the balance.
    Give(ECurrencyType::Hard, 5);
    Show();
    Buy({0});
    EXPECT_EQ(StateOf({0}), State::Purchased);
    EXPECT_EQ(StateOf({1}), State::Available);
    EXPECT_EQ(Progress().PurchasedSecondaryTalentsCount(), 1);
}

TEST_F(TalentsTreeTest, TheArrowShowsOnAnAvailableNodeOnlyWhileItsPriceIsCovered) {
    Show();
    Engine::Entity* arrow = Node({0, -1, -1})->TalentArrow();
    EXPECT_FALSE(arrow->IsActiveInTree());
    // No frame is run after this, so the arrow must react while the currency is being added. The
    // amount equals the price, which shows that an exact match counts as covered.
    Give(ECurrencyType::Soft, 10);
    EXPECT_TRUE(arrow->IsActiveInTree());
    EXPECT_FALSE(Node({1, -1, -1})->TalentArrow()->IsActiveInTree());  // locked, though 10 would not pay for it anyway
}

TEST_F(TalentsTreeTest, AValueShowsAsAWholePercentOnTheNodeAndInTheDescription) {
    // This replaces the fixture's tree and so must come before Show.
    WriteTree(R"({"nodes": [{"talent": {"talent": "Health", "value": 0.05}}],
                  "commonConfig": [{"talentType": "Health", "description": {"id": "talents.health.description"}}]})");
    Show();
    TalentNode* node = Node({0, -1, -1});
    // 0.05 × 100 gives "5". Both sides take the wording from the same localization key, so the
    // check does not depend on the translated text.
    EXPECT_EQ(node->ValueText()->GetText(), Engine::Localization::Format("talents.node_value", {"5"}));
    node->Click();
    Frames(1);
    ASSERT_NE(node->PurchaseLabel(), nullptr);
    EXPECT_EQ(node->PurchaseLabel()->Description()->GetText(),
              Engine::Localization::Format("talents.health.description", {"5"}));
}

TEST_F(TalentsTreeTest, AForkOfFourBranchesDrawsNoBranchAndTheNextMainNodeFollowsDirectly) {
    WriteTree(R"({"nodes": [
        {"talent": {"talent": "Health", "value": 0.1}, "useBranches": true, "talentBranches": [
            {"talents": [{"talent": "Health"}]}, {"talents": [{"talent": "Health"}]},
            {"talents": [{"talent": "Health"}]}, {"talents": [{"talent": "Health"}]}]},
        {"talent": {"talent": "Health", "value": 0.1}}],
        "commonConfig": [{"talentType": "Health"}]})");
    // With the fork already bought and no branch to finish, nothing may stand between it and the
    // second main node.
    Store({0, -1, -1});
    Show();
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Error, {"Wrong branches count!"}));
    // Only the two main nodes: the four branch talents are not drawn, and this tree has no
    // secondary nodes.
    EXPECT_EQ(view->FindAllBelow<TalentNode>().size(), 2u);
    EXPECT_EQ(StateOf({1, -1, -1}), State::Available);
    EXPECT_NE(Line({0, -1, -1}, {1, -1, -1}), nullptr);
}

TEST_F(TalentsTreeTest, NodesAndLinesStopListeningWhenDestroyed) {
    // The counts are taken before the view exists and compared with those after it is gone, so
    // listeners that other objects hold do not disturb the test.
    size_t purchaseListeners = manager->OnTalentPurchase.Count();
    size_t currencyListeners = EventBus::CurrencyAmountChanged.Count();
    Show();
    // Without this check the test would also pass if the nodes had never subscribed.
    EXPECT_GT(manager->OnTalentPurchase.Count(), purchaseListeners);
    Engine::Destroy(view);
    Frames(1);
    EXPECT_EQ(manager->OnTalentPurchase.Count(), purchaseListeners);
    EXPECT_EQ(EventBus::CurrencyAmountChanged.Count(), currencyListeners);
    manager->PurchaseNewTalent(Index{0, -1, -1});  // reaches no destroyed node
}

TEST_F(TalentsTreeTest, ALabelOpenedNearTheSideStaysInsideTheTreesWidth) {
    // A label centred on such a node would stick out on the left. In a tree 1120 wide, the
    // 300-wide label has to move to an offset of -410, as -410 - 150 = -560, which is the tree's
    // left edge.
    Show(-560);  // the node's centre beyond the left edge of a tree at most 1120 wide
    TalentNode* node = Node({0, -1, -1});
    node->Click();
    Frames(2);
    ASSERT_NE(node->PurchaseLabel(), nullptr);
    const Engine::UiRect* label = Engine::UiRect::Of(node->PurchaseLabel()->GetEntity());
    float treeWidth = label->ParentRect()->LaidOutRect().width;
    EXPECT_FLOAT_EQ(label->Offset().x - label->Width() * 0.5f, -treeWidth * 0.5f) << "its left edge on the tree's";
}

TEST_F(TalentsTreeTest, WithNothingBoughtTheViewDoesNotScroll) {
    Show();
    // The comparison is exact, so even a slight scroll towards a node would fail.
    EXPECT_EQ(view->FindBelow<Engine::ScrollView>()->NormalizedPosition().y, 0.f);
}

}  // namespace
}  // namespace Tarvolin::Testing
