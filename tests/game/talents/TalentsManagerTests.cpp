/*
 * Tests the talents manager against the fixture's talent tree and the loaded progress document:
 * what counts as bought, which branches are locked, what values the talents add up to, and what
 * can be bought next. A talent is named by a list of numbers. Three numbers give main node, branch
 * and talent, with -1 for the last two when the node itself is meant, and a single number is a
 * place in the secondary tree. Store puts an identifier into the document even if the tree lacks
 * it, while PurchaseNewTalent refuses one that does not fit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/Global.h"
#include "game/talents/TalentConfig.h"
#include "game/talents/TalentsParameters.h"
#include "tests/game/talents/TalentsTest.h"

namespace Tarvolin::Testing {
namespace {
using Currencies::ECurrencyType;
using Talents::ETalentType;

class TalentsManagerTest : public TalentsTest {};

TEST_F(TalentsManagerTest, IsReachedThroughGlobal) { EXPECT_EQ(Global::TalentsManager(), manager); }

TEST_F(TalentsManagerTest, AFreshDocumentHasNothingBoughtAndNeutralValues) {
    EXPECT_FALSE(manager->IsTalentPurchased(Index{0, -1, -1}));
    EXPECT_FALSE(manager->IsBranchLocked(0, 0));
    EXPECT_FALSE(manager->IsBranchLocked(0, 1));
    for (ETalentType type : {ETalentType::Health, ETalentType::CharacterDamage, ETalentType::WeaponsDamage,
                             ETalentType::Reward}) {
        // With nothing bought the sum stays at 0 and the product at 1, values a float holds
        // exactly, so they are compared without tolerance.
        EXPECT_EQ(manager->GetFlatTalentValue(type), 0.f);
        EXPECT_EQ(manager->GetScaledTalentValue(type), 1.f);
    }
}

TEST_F(TalentsManagerTest, BuyingABranchTalentLocksTheForksOtherBranchesOnly) {
    Store({0, -1, -1});
    Store({0, 0, 0});
    EXPECT_FALSE(manager->IsBranchLocked(0, 0));
    EXPECT_TRUE(manager->IsBranchLocked(0, 1));
    // Main node 1 is a different node, so a choice made in the fork of node 0 must not reach it.
    EXPECT_FALSE(manager->IsBranchLocked(1, 1));
}

TEST_F(TalentsManagerTest, HealthValuesAddAndMultiplyInSinglePrecision) {
    Store({0, -1, -1});  // Health 0.1
    Store({0, 0, 0});    // Health 0.2
    EXPECT_EQ(manager->GetFlatTalentValue(ETalentType::Health), 0.1f + 0.2f);
    // Each talent multiplies by one plus its value: 1.1 * 1.2 = 1.32, where adding first would
    // give 1.3. The comparison allows for rounding, as these fractions have no exact float form.
    EXPECT_FLOAT_EQ(manager->GetScaledTalentValue(ETalentType::Health), 1.32f);
    EXPECT_FLOAT_EQ(manager->GetFlatTalentValue(ETalentType::Health), 0.3f);
}

TEST_F(TalentsManagerTest, PurchasedTalentsListMainOnesInPurchaseOrderThenSecondaryOnesInTreeOrder) {
    Store({0, 1, 0});    // Reward 0.1, bought first
    Store({0, -1, -1});  // Health
    // Secondary talents are bought by raising a count, with no identifier, so the document keeps
    // no purchase order between them and the main ones. That is why they are listed last.
    Progress().PurchaseNewSecondaryTalent();  // Reward 0.1 of the secondary tree
    const Talents::TalentsParameters& tree = *Talents::TalentsParameters::Instance();
    std::vector<const Talents::TalentConfig*> rewards = manager->GetPurchasedTalentsOfType(ETalentType::Reward);
    ASSERT_EQ(rewards.size(), 2u);
    // Comparing addresses shows that the list points into the loaded tree and holds no copies, so
    // its entries are usable only as long as that tree is.
    EXPECT_EQ(rewards[0], &tree.Nodes()[0].Branches()[1].Talents()[0]);
    EXPECT_EQ(rewards[1], &tree.SecondaryTreeNodes()[0].Talent());
}

TEST_F(TalentsManagerTest, AStoredIdentifierTheTreeLacksCountsForNothingWithOneWarning) {
    Store({0, -1, -1});
    Store({0, 5, 0});    // no branch 5: would lock both real branches if it counted
    Store({9, -1, -1});  // no main node 9
    Store({1, 0, 0});    // main node 1 does not fork
    // Only the first identifier is known to the tree, so Health is its 0.1 alone.
    EXPECT_FLOAT_EQ(manager->GetFlatTalentValue(ETalentType::Health), 0.1f);
    EXPECT_FLOAT_EQ(manager->GetScaledTalentValue(ETalentType::WeaponsDamage), 1.f);
    EXPECT_FALSE(manager->IsBranchLocked(0, 0));
    EXPECT_FALSE(manager->IsBranchLocked(0, 1));
    // Counts the warnings about unknown identifiers and no others. Warning on each read, rather
    // than once per identifier, would push the number past 3.
    int warnings = 0;
    for (const Engine::LogRecord& record : Logged())
        warnings += record.level == Engine::ELogLevel::Warning &&
                    record.message.find("names no node of the talent tree") != std::string::npos;
    EXPECT_EQ(warnings, 3);  // one per unknown identifier, however often it is read
}

TEST_F(TalentsManagerTest, ASecondaryCountBeyondTheTreeBuysNoMoreThanTheTree) {
    for (int i = 0; i < 5; ++i) Progress().PurchaseNewSecondaryTalent();
    // The tree has two secondary nodes, and the 0.2 comes from the second. Purchases three to five
    // add nothing, and no node is left to offer.
    EXPECT_FLOAT_EQ(manager->GetFlatTalentValue(ETalentType::Health), 0.2f);
    EXPECT_FALSE(manager->CanPurchaseSecondaryTalent());
}

TEST_F(TalentsManagerTest, PurchasingAMainNodeStoresItsIdentifierAndAnnouncesIt) {
    std::vector<Talents::TalentNode*> announced;
    Engine::Subscription listening = manager->OnTalentPurchase.Add([&](Talents::TalentNode* node) { announced.push_back(node); });
    // No currency is given first and the purchase still succeeds, so affordability is a separate
    // question, answered by CanPurchaseTalent.
    EXPECT_TRUE(manager->PurchaseNewTalent(Index{0, -1, -1}));
    EXPECT_TRUE(manager->IsTalentPurchased(Index{0, -1, -1}));
    EXPECT_EQ(announced.size(), 1u);
    // Stored() flushes the document before reading it. The match is on exact text, so a change in
    // spacing or key names of the saved format breaks it.
    EXPECT_NE(Stored().find(R"("purchasedTalents":[{"NodeIndex":[0,-1,-1]}])"), std::string::npos);
}

// `before` lists purchases that must succeed, in order, ahead of the refused `node`.
struct TalentRefusedPurchaseCase {
    std::string name;
    std::vector<std::vector<int>> before;
    std::vector<int> node;
};

class TalentsRefusedPurchaseTest : public TalentsTest, public ::testing::WithParamInterface<TalentRefusedPurchaseCase> {};

TEST_P(TalentsRefusedPurchaseTest, StoresNothingAndAnnouncesNothing) {
    for (const auto& index : GetParam().before) EXPECT_TRUE(manager->PurchaseNewTalent(index));
    int announced = 0;
    // Listening starts, and the counts below are taken, only after the preparing purchases, so
    // that those do not register as changes made by the refused one.
    Engine::Subscription listening = manager->OnTalentPurchase.Add([&](Talents::TalentNode*) { ++announced; });
    size_t mainBefore = Progress().PurchasedTalents().size();
    int secondaryBefore = Progress().PurchasedSecondaryTalentsCount();
    EXPECT_FALSE(manager->PurchaseNewTalent(GetParam().node));
    EXPECT_EQ(Progress().PurchasedTalents().size(), mainBefore);
    EXPECT_EQ(Progress().PurchasedSecondaryTalentsCount(), secondaryBefore);
    EXPECT_EQ(announced, 0);
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Error, {"was not bought"}));
}

// Secondary nodes must be bought in sequence: {1} is refused while 0 is unbought, {0} once it is
// bought, and {2} because the tree ends at 1. In the main tree, {1, 0, 0} names a branch of a node
// that has none.
INSTANTIATE_TEST_SUITE_P(Talents, TalentsRefusedPurchaseTest,
                         ::testing::Values(TalentRefusedPurchaseCase{"MainNodeBoughtTwice", {{0, -1, -1}}, {0, -1, -1}},
                                           TalentRefusedPurchaseCase{"SecondaryNodeOutOfOrder", {}, {1}},
                                           TalentRefusedPurchaseCase{"SecondaryNodeBoughtTwice", {{0}}, {0}},
                                           TalentRefusedPurchaseCase{"SecondaryNodeBeyondTheTree", {{0}, {1}}, {2}},
                                           TalentRefusedPurchaseCase{"MainNodeTheTreeLacks", {}, {4, -1, -1}},
                                           TalentRefusedPurchaseCase{"BranchOfANodeWithoutFork", {}, {1, 0, 0}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(TalentsManagerTest, SecondaryNodesAreBoughtOneAfterAnother) {
    // The number asked for must equal the count already bought: 0 at first, then 1.
    EXPECT_TRUE(manager->PurchaseNewTalent(Index{0}));
    EXPECT_TRUE(manager->PurchaseNewTalent(Index{1}));
    EXPECT_EQ(Progress().PurchasedSecondaryTalentsCount(), 2);
}

// `bought` is stored without paying, so `soft` is the balance that the question is asked with.
struct TalentWalkCase {
    std::string name;
    std::vector<std::vector<int>> bought;
    int soft;
    bool canPurchase;
};

class TalentsPurchaseWalkTest : public TalentsTest, public ::testing::WithParamInterface<TalentWalkCase> {};

TEST_P(TalentsPurchaseWalkTest, AnswersWhetherTheNextMainTalentIsAffordable) {
    for (const auto& index : GetParam().bought) Store(index);
    Give(ECurrencyType::Soft, GetParam().soft);
    EXPECT_EQ(manager->CanPurchaseTalent(), GetParam().canPurchase);
}

// The balances sit on the edge of each price: 10 for main node 0, 20 for the cheapest open branch
// talent, 50 for main node 1. After {0, 1, 0} branch 1 is finished and branch 0 locked, so 49 is
// not enough, although it would pay for a talent in branch 0. With everything bought the answer is
// no at any balance.
INSTANTIATE_TEST_SUITE_P(
    Talents, TalentsPurchaseWalkTest,
    ::testing::Values(TalentWalkCase{"FreshAndTooPoor", {}, 9, false}, TalentWalkCase{"FreshAndAbleToPay", {}, 10, true},
                      TalentWalkCase{"ForkOpenAndFirstBranchTalentAffordable", {{0, -1, -1}}, 20, true},
                      // The fork's branches are too dear, and the walk does not skip ahead to main node 1.
                      TalentWalkCase{"ForkOpenButEveryBranchTooDear", {{0, -1, -1}}, 19, false},
                      TalentWalkCase{"ChosenBranchGoesOnWithItsNextTalent", {{0, -1, -1}, {0, 0, 0}}, 20, true},
                      TalentWalkCase{"ChosenBranchTooDearAndNextMainUnbought", {{0, -1, -1}, {0, 0, 0}}, 19, false},
                      TalentWalkCase{"FinishedBranchPassesOnToNextMainNode", {{0, -1, -1}, {0, 1, 0}}, 50, true},
                      TalentWalkCase{"LockedBranchIsNotOffered", {{0, -1, -1}, {0, 1, 0}}, 49, false},
                      TalentWalkCase{"EverythingBought", {{0, -1, -1}, {0, 1, 0}, {1, -1, -1}}, 1000, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(TalentsManagerTest, AnUnaffordableMainTreeStillLetsTheSecondaryTreeOfferItsNextNode) {
    // This is one short of the 10 that the first main node costs, so the main tree has nothing to
    // offer; the secondary tree is judged on its own.
    Give(ECurrencyType::Soft, 9);
    Give(ECurrencyType::Hard, 5);
    EXPECT_FALSE(manager->CanPurchaseTalent());
    EXPECT_TRUE(manager->CanPurchaseSecondaryTalent());
}

TEST_F(TalentsManagerTest, WithoutALoadedDocumentNothingIsBoughtOrAffordable) {
    // The manager outlives the document, so its methods must cope with none being loaded:
    // purchases and affordability answer false, and a scaled value falls back to the neutral 1.
    PlayerProgress::ClearInstance();
    EXPECT_FALSE(manager->PurchaseNewTalent(Index{0, -1, -1}));
    EXPECT_FALSE(manager->CanPurchaseTalent());
    EXPECT_FALSE(manager->CanPurchaseSecondaryTalent());
    EXPECT_EQ(manager->GetScaledTalentValue(ETalentType::Health), 1.f);
}

}  // namespace
}  // namespace Tarvolin::Testing
