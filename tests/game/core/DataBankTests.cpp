/*
 * Checks how a data bank is loaded from authored JSON, shared and searched, and how identifier
 * objects resolve to items in it and cache them. Most tests write a bank file through the fixture,
 * then reach it through Instance, Global or an identifier's Item. Loading happens on first use, so
 * the file has to be in place before the call that is expected to succeed. The last two tests
 * write no bank file and look at single objects only.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/assets/JsonValue.h"
#include "game/core/Configs/CardID.h"
#include "game/core/Configs/LevelID.h"
#include "game/core/Configs/UnitID.h"
#include "game/core/Global.h"
#include "tests/game/core/GameCoreTest.h"
#include "tests/game/core/TestAssets.h"

using Tarvolin::Gameplay::Units::UnitConfig;
using Tarvolin::Gameplay::Units::UnitID;
using Tarvolin::Gameplay::Units::UnitsBank;

namespace {

// Identifier 2 appears twice, so lookup order shows in the results, and Knight leaves out
// maxUnitsCount, so its default shows too.
constexpr std::string_view ThreeUnits = R"({"items": [
    {"id": 2, "name": "Archer", "maxUnitsCount": 3},
    {"id": 5, "name": "Knight"},
    {"id": 2, "name": "SecondArcher"}
]})";

using DataBankTest = Tarvolin::Testing::AuthoredAssetsTest;
using Tarvolin::Testing::ReadInto;

}  // namespace

TEST_F(DataBankTest, LoadsFromItsPathOnFirstUseAndKeepsTheAuthoredOrder) {
    Write("DataBanks/UnitsBank.json", ThreeUnits);
    const UnitsBank* bank = UnitsBank::Instance();
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(UnitsBank::Instance(), bank) << "loaded once, then shared";
    ASSERT_EQ(bank->Items().size(), 3u);
    EXPECT_EQ(bank->Items()[0].Name(), "Archer");
    EXPECT_EQ(bank->Items()[1].MaxUnitsCount(), 1) << "an absent field keeps its default";
    EXPECT_EQ(bank->Items()[2].Name(), "SecondArcher");
    // Compares addresses: Global hands out the shared bank itself, not a copy.
    EXPECT_EQ(&Tarvolin::Global::UnitsBank(), bank);
}

TEST_F(DataBankTest, GetItemFindsTheFirstItemWithTheIdentifierOrNothing) {
    Write("DataBanks/UnitsBank.json", ThreeUnits);
    ASSERT_NE(UnitsBank::Instance(), nullptr);
    const UnitsBank& bank = *UnitsBank::Instance();
    // Both items[0] and items[2] carry identifier 2; the search stops at the first, so
    // SecondArcher can be reached only through Items.
    ASSERT_NE(bank.GetItem(2), nullptr);
    EXPECT_EQ(bank.GetItem(2)->Name(), "Archer");
    ASSERT_NE(bank.GetItem(5), nullptr);
    EXPECT_EQ(bank.GetItem(5)->Name(), "Knight");
    EXPECT_EQ(bank.GetItem(7), nullptr);
    EXPECT_EQ(bank.GetItem(0), nullptr);
}

TEST_F(DataBankTest, DuplicateAndNonPositiveIdentifiersAreReportedWithTheFileAndTheItem) {
    // One entry for each outcome: items[0] is fine, items[1] and items[3] are not positive, and
    // items[2] repeats the identifier of items[0].
    Write("DataBanks/UnitsBank.json", R"({"items": [
        {"id": 2, "name": "Archer"}, {"id": 0, "name": "Unnumbered"}, {"id": 2, "name": "Copy"}, {"id": -4}
    ]})");
    ASSERT_NE(UnitsBank::Instance(), nullptr);
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Error, {"DataBanks/UnitsBank", "items[2] 'Copy'", "identifier 2",
                                                  "already used by items[0] 'Archer'"}));
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Error, {"DataBanks/UnitsBank", "items[1] 'Unnumbered'", "identifier 0"}));
    // This item has no name, so the message goes straight from its index to the identifier,
    // without a quoted part.
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Error, {"DataBanks/UnitsBank", "items[3] has identifier -4"}));
    EXPECT_EQ(UnitsBank::Instance()->Items().size(), 4u) << "the items stay as authored";
}

TEST_F(DataBankTest, AMissingBankIsNullOnEveryCallUntilItsFileExists) {
    // A failed load must not be remembered: the same call succeeds further down, once the file is
    // written.
    EXPECT_EQ(UnitsBank::Instance(), nullptr);
    EXPECT_EQ(UnitsBank::Instance(), nullptr);
    EXPECT_TRUE(Tarvolin::Global::UnitsBank().Items().empty()) << "Global stands in an empty bank";
    EXPECT_EQ(UnitID(2).Item(), nullptr);
    Write("DataBanks/UnitsBank.json", ThreeUnits);
    ASSERT_NE(UnitsBank::Instance(), nullptr);
    ASSERT_NE(UnitID(2).Item(), nullptr);
    EXPECT_EQ(UnitID(2).Item()->Name(), "Archer");
}

TEST_F(DataBankTest, AnIdentifierResolvesItsItemAndCachesIt) {
    Write("DataBanks/UnitsBank.json", ThreeUnits);
    UnitID none;
    EXPECT_FALSE(none.IsValid());
    EXPECT_EQ(none.Item(), nullptr);
    EXPECT_FALSE(UnitID(-1).IsValid());

    UnitID knight(5);
    EXPECT_TRUE(knight.IsValid());
    EXPECT_EQ(knight.DataBank(), UnitsBank::Instance());
    const UnitConfig* item = knight.Item();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Name(), "Knight");
    // The same address again, so repeated calls lead to the one item inside the bank.
    EXPECT_EQ(knight.Item(), item);
}

TEST_F(DataBankTest, AnIdentifierWhoseIdChangedResolvesAfresh) {
    Write("DataBanks/UnitsBank.json", ThreeUnits);
    UnitID id(2);
    ASSERT_NE(id.Item(), nullptr);
    // Reading changes the id in place, after Archer has been resolved. A cache that ignored the id
    // would go on returning Archer here.
    ReadInto(id, R"({"id": 5})");
    EXPECT_EQ(id.ID(), 5);
    ASSERT_NE(id.Item(), nullptr);
    EXPECT_EQ(id.Item()->Name(), "Knight");
    // No unit has identifier 9, so the result must be null rather than the Knight found just
    // before.
    ReadInto(id, R"({"id": 9})");
    EXPECT_EQ(id.Item(), nullptr);
}

// The id stays 5 throughout, so comparing ids alone would not show that the cached item is stale;
// the replaced bank has to be noticed as well. The bank is cleared and released before the new
// file is written, so the next Item call must load NewKnight.
TEST_F(DataBankTest, TheCacheNeverOutlivesTheBankItPointsInto) {
    Write("DataBanks/UnitsBank.json", ThreeUnits);
    UnitID id(5);
    ASSERT_NE(id.Item(), nullptr);
    UnitsBank::ClearInstance();
    Engine::Assets::ReleaseUnused();  // the old bank is freed: a pointer cached into it would dangle now
    Write("DataBanks/UnitsBank.json", R"({"items": [{"id": 5, "name": "NewKnight"}]})");
    ASSERT_NE(id.Item(), nullptr);
    EXPECT_EQ(id.Item()->Name(), "NewKnight");
}

TEST_F(DataBankTest, IdentifiersReadFromAuthoredRecords) {
    // Covers both spellings of an enum, by name ("UnitSpawn") and by number (2), as well as
    // identifiers nested as objects with their own "id".
    Write("DataBanks/CardsBank.json", R"({"items": [
        {"id": 1, "name": "Archers", "cardType": "UnitSpawn", "unitID": {"id": 2}, "unitsCount": 3,
         "rarity": "Epic", "cardName": {"id": "card_archers"}},
        {"id": 2, "name": "Tower", "cardType": 2}
    ]})");
    const auto* archers = Tarvolin::Meta::Cards::CardID(1).Item();
    ASSERT_NE(archers, nullptr);
    EXPECT_EQ(archers->UnitID().ID(), 2);
    EXPECT_EQ(archers->UnitsCount(), 3);
    EXPECT_EQ(archers->Rarity(), Tarvolin::Meta::Cards::CardConfig::ECardRarity::Epic);
    EXPECT_EQ(archers->CardName().ID(), "card_archers");
    const auto* tower = Tarvolin::Meta::Cards::CardID(2).Item();
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->CardType(), Tarvolin::Meta::Cards::ECardType::ConstructionUpgrade);
    // The record gives no unitsCount, so this is the default of 1.
    EXPECT_EQ(tower->UnitsCount(), 1);
}

TEST_F(DataBankTest, OnlySpawnCardsAreSelectable) {
    using Tarvolin::Meta::Cards::CardConfig;
    struct Case {
        const char* type;
        bool selectable;
    } cases[] = {{"UnitSpawn", true}, {"UnitDoubler", false}, {"ConstructionUpgrade", false}, {"UnitUpgrade", false}};
    for (const Case& c : cases) {
        // A new card for each case, so no field carries over from the one before.
        CardConfig card;
        // The raw string ends inside an open quote; the type and the closing characters complete
        // it, giving {"cardType": "UnitSpawn"} for the first case.
        ReadInto(card, std::string(R"({"cardType": ")") + c.type + "\"}");
        EXPECT_EQ(card.Selectable(), c.selectable) << c.type;
    }
}

TEST_F(DataBankTest, IdentifiersOfBanksWhoseItemsComeLaterAreStillPlainIds) {
    Tarvolin::Levels::LevelID level(3);
    // Validity depends on the number alone: 3 is valid although this test writes no levels bank.
    EXPECT_TRUE(level.IsValid());
    EXPECT_EQ(level.ID(), 3);
    // A default identifier equals one built from 0.
    EXPECT_EQ(Tarvolin::Levels::LevelID(), Tarvolin::Levels::LevelID(0));
}
