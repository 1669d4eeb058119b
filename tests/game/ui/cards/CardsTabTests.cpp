/*
 * Drives the lobby's cards tab through taps on slots, grid cards and buttons, and checks the deck,
 * the collection, the balance and what is drawn. SetUp loads a new player's progress and gives it
 * a default deck; a test then brings cards and coins to a chosen state, calls Open to show the
 * tab, acts, and lets frames pass before looking. `ui` is set by SetUp and `panel` by Open, and
 * the helpers that tap slots or count arrows read `panel`, so Open has to come before them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "game/progress/Reward.h"
#include "game/progress/RewardExtensions.h"
#include "game/ui/cards/CardPurchaseButton.h"
#include "game/ui/cards/CardSlot.h"
#include "game/ui/cards/CardUnlockScreen.h"
#include "game/ui/cards/CardUnlockWatch.h"
#include "game/ui/cards/CardUpgradeButton.h"
#include "game/ui/cards/CardUpgradeScreen.h"
#include "game/ui/cards/CardUpgradeStats.h"
#include "game/ui/common/CurrencyIndicator.h"
#include "tests/game/core/TestAssets.h"
#include "tests/game/ui/UiTest.h"
#include "tests/game/ui/cards/CardsTabTest.h"

using Tarvolin::Meta::Cards::CardPurchaseButton;
using Tarvolin::Meta::Cards::CardSlot;
using Tarvolin::Meta::Cards::CardsTabButton;
using Tarvolin::Meta::Cards::CardsTabPanel;
using Tarvolin::Meta::Cards::CardUnlockScreen;
using Tarvolin::Meta::Cards::CardUnlockWatch;
using Tarvolin::Meta::Cards::CardUpgradeScreen;
using Tarvolin::Meta::Cards::CardUpgradeStats;
using Tarvolin::Meta::Cards::CollectionCard;
using Tarvolin::Progress::PlayerProgress;

namespace {

/// A new player's lobby on its cards tab, over the authored banks.
class CardsTabTest : public Tarvolin::Testing::UiTest, protected Tarvolin::Testing::CardsTabHelpers {
public:
    using UiTest::Frames;

protected:
    void SetUp() override {
        UiTest::SetUp();
        ui = &CreateUi();
        // The deck check works on the loaded progress, so Load comes first. Tests rely on its
        // result when they take Deck()[0].
        PlayerProgress::Load();
        Cards().CheckForDefaultDeck();
    }
    void TearDown() override {
        PlayerProgress::ClearInstance();
        UiTest::TearDown();
    }

    CardsTabPanel& Open() {
        panel = OpenCardsTab(*this, *ui);
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    /// Taps deck slot `index` the way its button is tapped, and waits for what it opens to take the pointer.
    void TapSlot(int index) {
        // The cast also rejects a negative index, since -1 becomes a huge size_t. A failed ASSERT
        // here leaves TapSlot but not the test that called it.
        ASSERT_LT(size_t(index), panel->DeckSlots().size());
        ASSERT_TRUE(panel->DeckSlots()[size_t(index)]->GetEntity().Find<Engine::Button>()->Click());
        Frames(SettleFrames);
    }
    /// Every upgrade arrow shown on the tab, deck slots and grid cards together.
    [[nodiscard]] int ArrowsShown() const {
        // Arrows are found by entity name, and one under a hidden parent is not counted.
        int shown = 0;
        for (const auto* rect : panel->GetEntity().FindAllBelow<Engine::UiRect>())
            if (rect->GetEntity().Name() == "UpgradeArrow" && rect->GetEntity().IsActiveInTree()) ++shown;
        return shown;
    }
    [[nodiscard]] const CardsTabButton& TabButton() const {
        return *ui->GetScreen<Tarvolin::UI::LobbyScreen>()->GetEntity().FindBelow<CardsTabButton>();
    }

    Tarvolin::UI::UIController* ui = nullptr;
    CardsTabPanel* panel = nullptr;
};

// ---- placing cards in the deck

enum class EPickFrom { Grid, Deck };
struct PlacementCase {
    const char* name;
    EPickFrom from;
    int pick;    // the index among the cards outside the deck, or the deck slot
    int target;  // the deck slot tapped
};

class DeckPlacement : public CardsTabTest, public ::testing::WithParamInterface<PlacementCase> {};

// A card is picked for placement from the grid or from a deck slot; both ways lead to the same
// waiting state, and the next slot tapped receives the card.
TEST_P(DeckPlacement, TheCardLandsInTheTappedSlotAndTheDeckNeverHoldsACardTwice) {
    const PlacementCase& c = GetParam();
    std::vector<int> outside = CardsOutsideTheDeck();
    ASSERT_GE(outside.size(), 2u);
    // Level 0 with no copies is enough to own both cards, which puts them in the grid when the tab
    // opens.
    for (int id : {outside[0], outside[1]}) Own(id, 0, 0);
    std::vector<int> before = Cards().Deck();
    Open();
    int placed = c.from == EPickFrom::Grid ? outside[size_t(c.pick)] : before[size_t(c.pick)];

    if (c.from == EPickFrom::Grid) {
        CollectionCard* card = GridCard(*panel, placed);
        ASSERT_NE(card, nullptr);
        card->Toggle()->SetIsOn(true);
        ASSERT_TRUE(Shown(&card->EquipButton()->GetEntity()));
        ASSERT_TRUE(card->EquipButton()->Click());
    } else {
        // With nothing being placed yet, tapping a slot opens the upgrade screen for its card, and
        // Equip on that screen starts the placement.
        TapSlot(c.pick);
        auto* screen = ui->GetScreen<CardUpgradeScreen>();
        ASSERT_NE(screen, nullptr);
        screen->Equip();
    }
    // From here both ways are the same: the picked card is held in SelectedCard and the replace
    // state is shown, which makes the next tap place the card instead of opening the upgrade
    // screen.
    ASSERT_EQ(panel->SelectedCard()->ID(), placed);
    EXPECT_TRUE(Shown(panel->ReplaceState()));
    TapSlot(c.target);

    // A grid card overwrites the target slot. A deck card trades places, so no card is doubled or
    // lost: pick 0 and target 2 turn a, b, c, d into c, b, a, d, and pick 1 onto target 1 changes
    // nothing.
    std::vector<int> expected = before;
    if (c.from == EPickFrom::Deck) std::swap(expected[size_t(c.pick)], expected[size_t(c.target)]);
    else expected[size_t(c.target)] = placed;
    EXPECT_EQ(Cards().Deck(), expected);
    for (size_t i = 0; i < panel->DeckSlots().size(); ++i)
        EXPECT_EQ(panel->DeckSlots()[i]->Config()->ID(), expected[i]) << "slot " << i;
    EXPECT_EQ(panel->SelectedCard(), nullptr);
    EXPECT_FALSE(Shown(panel->ReplaceState()));
    EXPECT_EQ(ui->GetScreen<CardUpgradeScreen>(), nullptr);
    // After a second each slot has to be upright again, whatever rotation the placement gave it.
    RealSeconds(1);
    for (const auto& slot : panel->DeckSlots()) EXPECT_FLOAT_EQ(slot->GetTransform().LocalRotation(), 0);
    // The grid lists exactly the owned cards outside the deck; a card that left the deck is no longer new.
    for (const auto& card : panel->Cards()) {
        int id = card->Config()->ID();
        EXPECT_EQ(card->GetEntity().IsActiveInTree(), !Cards().HasEquippedCard(id)) << "card " << id;
        if (std::ranges::find(before, id) != before.end()) {
            EXPECT_FALSE(Shown(card->NewLabel())) << "card " << id;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    CardsTab, DeckPlacement,
    ::testing::Values(PlacementCase{"AGridCardIntoTheFirstSlot", EPickFrom::Grid, 0, 0},
                      PlacementCase{"AnotherGridCardIntoTheLastSlot", EPickFrom::Grid, 1, 3},
                      PlacementCase{"ADeckCardSwapsWithTheCardOfTheTappedSlot", EPickFrom::Deck, 0, 2},
                      PlacementCase{"ADeckCardOntoItsOwnSlotChangesNothing", EPickFrom::Deck, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CardsTabTest, TappingASlotWithNoCardBeingPlacedOpensOneUpgradeScreenOnly) {
    Open();
    TapSlot(0);
    CardUpgradeScreen* first = ui->GetScreen<CardUpgradeScreen>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Config()->ID(), Cards().Deck()[0]);
    // The second tap is accepted by the button, as TapSlot asserts, but the screen already open
    // keeps its card.
    TapSlot(1);
    EXPECT_EQ(ui->GetScreen<CardUpgradeScreen>(), first);
    EXPECT_EQ(first->Config()->ID(), Cards().Deck()[0]);
}

TEST_F(CardsTabTest, TheLobbysSoftCounterIsBackInItsPlaceWhenTheUpgradeScreenCloses) {
    Open();
    auto* counter = Tarvolin::UI::CurrencyIndicator::FindFirst(Tarvolin::Currencies::ECurrencyType::Soft);
    ASSERT_NE(counter, nullptr);
    // Parent and offset are taken once, before both passes, so the second pass also shows that the
    // first left nothing displaced.
    Engine::Transform* home = counter->GetTransform().Parent();
    Engine::Vector2 offset = Engine::UiRect::Of(counter->GetEntity())->Offset();
    // The upgrade screen borrows the counter while open and must return it whether it closes with
    // its animation or at once.
    for (bool animated : {true, false}) {
        TapSlot(0);
        auto* screen = ui->GetScreen<CardUpgradeScreen>();
        ASSERT_NE(screen, nullptr);
        RealSeconds(0.5f);
        EXPECT_TRUE(counter->GetTransform().IsChildOf(screen->GetTransform()));
        if (animated) screen->Hide();
        else screen->HideImmediately();
        RealSeconds(0.5f);
        EXPECT_EQ(counter->GetTransform().Parent(), home);
        Engine::Vector2 now = Engine::UiRect::Of(counter->GetEntity())->Offset();
        EXPECT_NEAR(now.x, offset.x, 0.01f);
        EXPECT_NEAR(now.y, offset.y, 0.01f);
    }
}

// ---- upgrading

struct UpgradeCase {
    const char* name;
    int copiesShort;  // copies below what the next level needs
    int balanceShort;  // soft currency below the price
    bool upgrades;
};

class Upgrade : public CardsTabTest, public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(Upgrade, TheButtonRaisesTheLevelAndTakesThePriceOnlyWhenCopiesAndBalanceCoverIt) {
    const UpgradeCase& c = GetParam();
    int id = Cards().Deck()[0];
    // A card with no level above its first would offer no upgrade in any case.
    ASSERT_GE(MaxLevel(id), 1);
    // The step from level 0 takes one copy, so the card holds 1, or 0 in the case that is one
    // short.
    Own(id, 0, 1 - c.copiesShort);
    SetSoft(PriceFrom(0) - c.balanceShort);
    int balance = Soft();
    Open();
    TapSlot(0);
    auto* screen = ui->GetScreen<CardUpgradeScreen>();
    ASSERT_NE(screen, nullptr);
    Engine::Button* button = screen->UpgradeButton()->Button();
    EXPECT_EQ(button->Interactable(), c.upgrades);
    // Clicked even when not interactable: a refused click must change neither level, copies nor
    // balance.
    button->Click();
    Frames(1);
    const auto* card = Cards().GetCardData(id);
    EXPECT_EQ(card->Level, c.upgrades ? 1 : 0);
    EXPECT_EQ(card->Progress, c.upgrades ? 0 : 1 - c.copiesShort);
    EXPECT_EQ(Soft(), c.upgrades ? balance - PriceFrom(0) : balance);
    // The slot follows the card.
    Engine::Transform* progress = panel->DeckSlots()[0]->GetTransform().FindChild("Progress/Text");
    // After the upgrade the next step needs two copies, hence "0/2". Otherwise the slot keeps
    // "1/1" when a coin is missing and "0/1" when the copy is.
    EXPECT_EQ(progress->GetEntity().Find<Engine::Text>()->GetText(),
              c.upgrades ? "0/2" : std::to_string(1 - c.copiesShort) + "/1");
}

INSTANTIATE_TEST_SUITE_P(CardsTab, Upgrade,
                         ::testing::Values(UpgradeCase{"CopiesAndTheExactPrice", 0, 0, true},
                                           UpgradeCase{"OneCoinShort", 0, 1, false},
                                           UpgradeCase{"OneCopyShort", 1, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CardsTabTest, AtTheHighestLevelTheScreenShowsTheValuesNowOnlyAndNoUpgrade) {
    int id = Cards().Deck()[0];
    Own(id, MaxLevel(id), 0);
    // A hundred times the price of the first upgrade, so that a low balance is not what hides the
    // button.
    SetSoft(PriceFrom(0) * 100);
    Open();
    TapSlot(0);
    auto* screen = ui->GetScreen<CardUpgradeScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->UpgradeButton()->GetEntity().IsActiveInTree());
    for (const char* stats : {"Window/Stats/Health", "Window/Stats/Damage"}) {
        Engine::Transform* row = screen->GetTransform().FindChild(stats);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->FindChild("Upgraded")->GetEntity().Find<Engine::Text>()->GetText(), "") << stats;
        EXPECT_FALSE(row->FindChild("Arrow")->GetEntity().IsActiveInTree()) << stats;
    }
}

struct StatsTextCase {
    const char* name;
    float health;
    const char* healthText;
    float damage;
    const char* damageText;
};

class UpgradeStatsText : public ::testing::TestWithParam<StatsTextCase> {};

// A half goes to the even neighbour: 12.5 reads 12 and 13.5 reads 14. Damage does the same at its
// one decimal, so 0.25 reads "0.2", while a whole 3 still shows "3.0".
TEST_P(UpgradeStatsText, HealthReadsWholeWithHalvesToEvenAndDamageWithOneDecimal) {
    EXPECT_EQ(CardUpgradeStats::HealthText(GetParam().health), GetParam().healthText);
    EXPECT_EQ(CardUpgradeStats::DamageText(GetParam().damage), GetParam().damageText);
}

INSTANTIATE_TEST_SUITE_P(CardsTab, UpgradeStatsText,
                         ::testing::Values(StatsTextCase{"HalfDownToEven", 12.5f, "12", 3, "3.0"},
                                           StatsTextCase{"HalfUpToEven", 13.5f, "14", 27.64f, "27.6"},
                                           StatsTextCase{"BelowHalf", 99.49f, "99", 0.25f, "0.2"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- what the cards show, and the tab's notification

struct DisplayCase {
    const char* name;
    // Counted from 0, while the text counts from 1: level 2 reads "3".
    int level;
    int copies;
    int balanceShort;  // below the next level's price
    const char* levelText;
    const char* progressText;
    bool arrow;
    // The bar's colour follows the copies alone, so a card one coin short has it without an arrow.
    bool upgradableColour;
};

class CardDisplay : public CardsTabTest, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(CardDisplay, TheSlotShowsLevelProgressArrowAndNotificationByTheSharedRule) {
    const DisplayCase& c = GetParam();
    // Level 2 is the highest a case uses, and three levels above the first leave it a next one to
    // show.
    int id = CardWithLevels(3);
    Own(id, c.level, c.copies);
    Cards().EquipCard(id, 0);
    SetSoft(PriceFrom(c.level) - c.balanceShort);
    Open();
    const CardSlot& slot = *panel->DeckSlots()[0];
    Engine::Transform& root = slot.GetTransform();
    EXPECT_EQ(root.FindChild("Level/Text")->GetEntity().Find<Engine::Text>()->GetText(), c.levelText);
    EXPECT_EQ(root.FindChild("Progress/Text")->GetEntity().Find<Engine::Text>()->GetText(), c.progressText);
    EXPECT_EQ(root.FindChild("UpgradeArrow")->GetEntity().IsActiveInTree(), c.arrow);
    // No other card was given copies here, so the tab's notification and the number of arrows
    // depend on this card alone.
    EXPECT_EQ(Shown(TabButton().Notification()), c.arrow);
    EXPECT_EQ(ArrowsShown(), c.arrow ? 1 : 0);

    // The bar's colour is the same for every case of a kind and differs between the kinds.
    static std::vector<std::pair<bool, Engine::Color>> seen;
    Engine::Color colour = root.FindChild("Progress/Fill")->GetEntity().Find<Engine::Image>()->GetColor();
    // `seen` is static and grows from case to case. Each new colour is compared with all earlier
    // ones: equal if the kind is the same, different if not. The first case to run, or one run
    // alone, has nothing to compare with.
    for (const auto& [kind, other] : seen) EXPECT_EQ(kind == c.upgradableColour, colour == other) << c.name;
    seen.emplace_back(c.upgradableColour, colour);
}

INSTANTIATE_TEST_SUITE_P(
    CardsTab, CardDisplay,
    ::testing::Values(DisplayCase{"ShortOfCopies", 2, 2, 0, "3", "2/3", false, false},
                      DisplayCase{"CopiesAndCoins", 2, 3, 0, "3", "3/3", true, true},
                      DisplayCase{"CopiesButACoinShort", 2, 3, 1, "3", "3/3", false, true},
                      DisplayCase{"NoCopiesAtAll", 0, 0, 0, "1", "0/1", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CardsTabTest, TheNotificationAndArrowsFollowTheBalanceAndCountEveryUpgradableCard) {
    std::vector<int> outside = CardsOutsideTheDeck();
    ASSERT_GE(outside.size(), 1u);
    // Two cards in the deck and one in the grid each have the single copy they need, so the
    // balance alone decides: one coin short shows no arrow, the exact price shows three.
    Own(Cards().Deck()[0], 0, 1);
    Own(Cards().Deck()[1], 0, 1);
    Own(outside[0], 0, 1);
    SetSoft(PriceFrom(0) - 1);
    Open();
    EXPECT_FALSE(Shown(TabButton().Notification()));
    EXPECT_EQ(ArrowsShown(), 0);
    // The balance changes while the tab is open; the frame that follows is enough for it to catch
    // up.
    SetSoft(PriceFrom(0));
    Frames(1);
    EXPECT_TRUE(Shown(TabButton().Notification()));
    EXPECT_EQ(ArrowsShown(), 3);
    TapSlot(0);
    ui->GetScreen<CardUpgradeScreen>()->UpgradeButton()->Button()->Click();
    Frames(1);
    // The price took the whole balance: nothing else can be paid for now.
    EXPECT_EQ(Soft(), 0);
    EXPECT_FALSE(Shown(TabButton().Notification()));
    EXPECT_EQ(ArrowsShown(), 0);
}

// ---- presenting new cards

struct UnlockCase {
    const char* name;
    bool ownedBefore;
};

class NewCardPresentation : public CardsTabTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(NewCardPresentation, ACardPackShowsTheUnlockWindowForANewCardOnly) {
    std::vector<int> outside = CardsOutsideTheDeck();
    ASSERT_GE(outside.size(), 1u);
    int target = outside[0];
    // Every other card is at its highest level, so the pack can draw only the target.
    for (const Tarvolin::Meta::Cards::CardConfig& card : Tarvolin::Global::CardsBank().Items())
        if (card.CardType() == Tarvolin::Meta::Cards::ECardType::UnitSpawn && card.ID() != target)
            Own(card.ID(), MaxLevel(card.ID()), 0);
    // Owned at level 0, the target can still be drawn, but then it brings a copy and no unlock.
    if (GetParam().ownedBefore) Own(target, 0, 0);
    Open();
    auto* pack = panel->GetEntity().FindBelow<CardPurchaseButton>();
    ASSERT_NE(pack, nullptr);
    // Exactly the cost, so a balance of 0 afterwards shows that the pack was paid for once.
    SetSoft(pack->Cost().Amount);
    Frames(1);
    ASSERT_TRUE(pack->Button()->Interactable());
    ASSERT_TRUE(pack->Button()->Click());
    Frames(2);
    EXPECT_TRUE(Cards().IsCardUnlocked(target));
    EXPECT_EQ(Soft(), 0);
    auto* screen = ui->GetScreen<CardUnlockScreen>();
    if (GetParam().ownedBefore) {
        EXPECT_EQ(screen, nullptr);
        return;
    }
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->UnlockedCards().size(), 1u);
    EXPECT_EQ(screen->UnlockedCards()[0]->ID(), target);
    // The grid took the new card in while the tab was open.
    EXPECT_NE(GridCard(*panel, target), nullptr);
    // The window gets two seconds before its continue button is expected to take a click, then
    // half a second to close.
    RealSeconds(2);
    ASSERT_TRUE(screen->ContinueButton()->Click());
    RealSeconds(0.5f);
    EXPECT_EQ(ui->GetScreen<CardUnlockScreen>(), nullptr);
}

TEST_P(NewCardPresentation, ACardRewardBringsTheCardForUnlockOnlyWhenItWasNotOwned) {
    int target = CardsOutsideTheDeck().at(0);
    if (GetParam().ownedBefore) Own(target, 0, 0);
    // Built before the reward is received: it reports the cards unlocked since then, so a later
    // watch would count the target as already owned.
    CardUnlockWatch watch;
    Tarvolin::Rewards::Reward reward;
    ASSERT_NO_FATAL_FAILURE(Tarvolin::Testing::ReadInto(
        reward, R"({"type": 1, "cardID": {"id": )" + std::to_string(target) + R"(}, "amount": 2})"));
    Tarvolin::Rewards::RewardExtensions::Receive(reward);
    ASSERT_TRUE(Cards().IsCardUnlocked(target));
    std::vector<const Tarvolin::Meta::Cards::CardConfig*> gained = watch.NewCards();
    CardUnlockScreen* screen = watch.ShowNewCards();
    if (GetParam().ownedBefore) {
        EXPECT_TRUE(gained.empty());
        EXPECT_EQ(screen, nullptr);
    } else {
        ASSERT_EQ(gained.size(), 1u);
        EXPECT_EQ(gained[0]->ID(), target);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->UnlockedCards(), gained);
    }
}

INSTANTIATE_TEST_SUITE_P(CardsTab, NewCardPresentation,
                         ::testing::Values(UnlockCase{"ANewCard", false}, UnlockCase{"ACardAlreadyOwned", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CardsTabTest, ThePackCannotBeBoughtOnceEveryCardIsAtItsHighestLevel) {
    for (const Tarvolin::Meta::Cards::CardConfig& card : Tarvolin::Global::CardsBank().Items())
        if (card.CardType() == Tarvolin::Meta::Cards::ECardType::UnitSpawn) Own(card.ID(), MaxLevel(card.ID()), 0);
    Open();
    auto* pack = panel->GetEntity().FindBelow<CardPurchaseButton>();
    ASSERT_NE(pack, nullptr);
    // The cost is covered in full, so the button is off because no card is left to draw, not for
    // want of coins.
    SetSoft(pack->Cost().Amount);
    Frames(1);
    EXPECT_FALSE(pack->Button()->Interactable());
    // A click on the disabled button must not take the coins either.
    pack->Button()->Click();
    EXPECT_EQ(Soft(), pack->Cost().Amount);
}

}  // namespace
