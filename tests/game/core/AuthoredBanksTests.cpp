#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/core/Configs/BuildingsBank.h"
#include "game/core/Configs/CardsBank.h"
#include "game/core/Configs/LevelsBank.h"
#include "game/core/DataBanks/DataBankItem.h"
#include "game/core/Global.h"
#include "game/match/LevelConfig.h"
#include "tests/game/core/GameCoreTest.h"
#include "tests/support/CaseName.h"

using Tarvolin::DataBanks::DataBankItem;

namespace {

/// A bank whose items the logs name (the opponent's card choice, the buildings and arenas of a match).
struct NamedBank {
    const char* name;
    std::function<std::vector<const DataBankItem*>()> items;
};

template <typename Bank>
std::vector<const DataBankItem*> ItemsOf(const Bank& bank) {
    std::vector<const DataBankItem*> items;
    for (const auto& item : bank.Items()) items.push_back(&item);
    return items;
}

const NamedBank Banks[] = {
    {"cards", [] { return ItemsOf(Tarvolin::Global::CardsBank()); }},
    {"buildings", [] { return ItemsOf(Tarvolin::Global::BuildingsBank()); }},
    {"levels",
     [] {
         const auto* bank = Tarvolin::Levels::LevelsBank::Instance();
         return bank ? ItemsOf(*bank) : std::vector<const DataBankItem*>{};
     }},
};

class AuthoredBankTest : public Tarvolin::Testing::GameCoreTest, public ::testing::WithParamInterface<NamedBank> {};

}  // namespace

// A log line such as "Enemy selected card: Archer (10)" reads only when every item has its name; the names are
// the designers', only their presence is checked.
TEST_P(AuthoredBankTest, EveryItemHasAName) {
    std::vector<const DataBankItem*> items = GetParam().items();
    ASSERT_FALSE(items.empty());
    for (const DataBankItem* item : items) EXPECT_FALSE(item->Name().empty()) << "item " << item->ID();
}

INSTANTIATE_TEST_SUITE_P(Banks, AuthoredBankTest, ::testing::ValuesIn(Banks), Tarvolin::Testing::ByName{});
