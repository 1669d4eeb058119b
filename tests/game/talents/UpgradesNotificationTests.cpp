/*
 * Checks that the marker on a tab is shown while the next talent of either tree can be paid for.
 * The fixture builds a bare tab with an UpgradesNotification and its Marker child, and the tests
 * drive it through the balance and the manager from TalentsTest. The parameterized cases set the
 * balance before the tab is made, while the last test changes it with the tab already live.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/assets/JsonValue.h"
#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "game/GameComponentTypes.h"
#include "game/ui/talents/UpgradesNotification.h"
#include "tests/game/talents/TalentsTest.h"

namespace Tarvolin::Testing {
namespace {
using Currencies::ECurrencyType;

class UpgradesNotificationTest : public TalentsTest {
protected:
    void SetUp() override {
        TalentsTest::SetUp();
        GameComponentTypes::Register();
    }
    Talents::UpgradesNotification& ShowTab() {
        std::string error;
        std::optional<Engine::JsonValue> document = Engine::JsonValue::Parse(
            R"({"name": "Tab", "components": [{"type": "UpgradesNotification", "marker": "Marker"}],
                "children": [{"name": "Marker", "active": false}]})",
            error);
        EXPECT_TRUE(document) << error;
        Engine::Entity& tab = Engine::Templates::Copy(*Engine::Template::FromJson(*document, "tab"));
        Frames(1);
        return *tab.Find<Talents::UpgradesNotification>();
    }
};

struct TalentMarkerCase {
    std::string name;
    int soft;
    int hard;
    bool shown;
};

class TalentMarkerTest : public UpgradesNotificationTest, public ::testing::WithParamInterface<TalentMarkerCase> {};

TEST_P(TalentMarkerTest, ShowsWhileEitherTreeHasAnAffordableNextTalent) {
    Give(ECurrencyType::Soft, GetParam().soft);
    Give(ECurrencyType::Hard, GetParam().hard);
    EXPECT_EQ(ShowTab().IsShown(), GetParam().shown);
}

// The next talents cost 10 soft and 5 hard, so 9 and 4 fall one short of both, and the other two
// cases meet one price exactly.
INSTANTIATE_TEST_SUITE_P(Talents, TalentMarkerTest,
                         ::testing::Values(TalentMarkerCase{"NothingAffordable", 9, 4, false},
                                           TalentMarkerCase{"MainTreeAffordable", 10, 0, true},
                                           TalentMarkerCase{"OnlySecondaryTreeAffordable", 0, 5, true}),
                         [](const auto& info) { return info.param.name; });

// No frame runs between a change and its check, so the marker must follow at once.
TEST_F(UpgradesNotificationTest, FollowsBalanceChangesAndPurchases) {
    Talents::UpgradesNotification& marker = ShowTab();
    EXPECT_FALSE(marker.IsShown());
    Give(ECurrencyType::Soft, 15);
    EXPECT_TRUE(marker.IsShown());
    // Bought without its price, the node leaves 15, which no next talent (20 and up) is sold for.
    ASSERT_TRUE(manager->PurchaseNewTalent(Index{0, -1, -1}));
    EXPECT_FALSE(marker.IsShown());
}

}  // namespace
}  // namespace Tarvolin::Testing
