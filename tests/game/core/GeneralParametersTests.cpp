/*
 * Covers the general parameter record from three sides: the defaults of a bare object, values read
 * from JSON text, and the asset found through `Instance()`. Most tests pass a small JSON snippet
 * to the fixture's `Read`, so they need no file, and fields left out of the snippet keep their
 * defaults. Several tests also inspect the log, because clamping and failed lookups still return a
 * usable value and are reported only there. The last tests cover the localisation parameters and
 * text keys.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/assets/JsonValue.h"
#include "engine/physics/Layers.h"
#include "engine/platform/Localization.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"
#include "game/core/LocalizationID.h"
#include "game/core/LocalizationParameters.h"
#include "tests/game/core/GameCoreTest.h"
#include "tests/game/core/TestAssets.h"

using Tarvolin::GeneralParameters;
using Tarvolin::Currencies::ECurrencyType;
using Tarvolin::Rewards::ERewardType;

namespace {
class GeneralParametersTest : public Tarvolin::Testing::GameCoreTest {
protected:
    // Bad JSON marks the test as failed and returns a record with defaults, so the caller's checks
    // still run without touching a missing document.
    static GeneralParameters Read(std::string_view json) {
        GeneralParameters parameters;
        std::string error;
        auto document = Engine::JsonValue::Parse(json, error);
        EXPECT_TRUE(document) << error;
        if (document) Engine::Fields::Read(*document, parameters);
        return parameters;
    }
};
}  // namespace

TEST_F(GeneralParametersTest, ANewRecordHasTheMatchRuleDefaults) {
    GeneralParameters p;
    EXPECT_EQ(p.LivesCount(), 4);
    EXPECT_EQ(p.CardsToSelectCount(), 3);
    EXPECT_EQ(p.SelectionsCount(), 3);
    EXPECT_FALSE(p.OldUnitsSelection());
    EXPECT_EQ(p.MinRoundForDoublers(), 3);
    EXPECT_EQ(p.MaxDoublersCount(), 3);
    EXPECT_FLOAT_EQ(p.BlinkOnHintDuration(), 0.1f);
    EXPECT_FLOAT_EQ(p.BlinkOnHintStrength(), 0.5f);
    EXPECT_FLOAT_EQ(p.BuildingConstructionTime(), 2.5f);
    EXPECT_FLOAT_EQ(p.DraggedUnitYOffset(), 0.5f);
    EXPECT_FLOAT_EQ(p.DraggedSensitivity(), 1);
    EXPECT_FLOAT_EQ(p.MaxOffsetFromLastAvailableDistance(), 1);
    EXPECT_FLOAT_EQ(p.CardSelectionTime(), 10);
    EXPECT_EQ(p.RoundDurationToScaleTime(), 10);
    EXPECT_FLOAT_EQ(p.RoundIncreasedTimeScale(), 3);
    EXPECT_FALSE(p.DisableTutorials());
    EXPECT_FALSE(p.UnlockAllCards());
    EXPECT_FALSE(p.UnlockAllTabs());
    EXPECT_FALSE(p.UnlockAllArenas());
    EXPECT_FALSE(p.DebugSpawnPlayerUnit().IsValid());
}

// Designers tune the authored values; what must hold is that the asset reads cleanly and is the one in use.
TEST_F(GeneralParametersTest, TheAuthoredAssetLoadsWithoutAProblemAndIsTheOneInUse) {
    const GeneralParameters* loaded = GeneralParameters::Instance();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(&Tarvolin::Global::GeneralParameters(), loaded);
    // Checked last, because the load has to happen before its problems can appear in the log.
    EXPECT_FALSE(LoggedProblems());
}

TEST_F(GeneralParametersTest, CountsOutsideTheirAuthoringRangeAreClampedWithAWarning) {
    // One value breaks the upper limit and another the lower: 9 lives become 4, 0 cards become 1,
    // and a strength of 2 becomes 1.
    GeneralParameters p = Read(R"({"livesCount": 9, "cardsToSelectCount": 0, "blinkOnHintStrength": 2})");
    EXPECT_EQ(p.LivesCount(), 4);
    EXPECT_EQ(p.CardsToSelectCount(), 1);
    EXPECT_FLOAT_EQ(p.BlinkOnHintStrength(), 1);
    // The default for lives is also 4, so the value alone could not tell clamping from a field
    // that was never read. The warning quotes the authored number, not the clamped one.
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Warning, {"livesCount = 9"}));
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Warning, {"cardsToSelectCount = 0"}));
}

TEST_F(GeneralParametersTest, RewardContainerTemplatesFollowTheRewardType) {
    // Each template has its own path, so two mixed-up reward types would show.
    GeneralParameters p =
        Read(R"({"currencyRewardTemplate": "Templates/Currency", "chestRewardTemplate": "Templates/Chest",
        "cardRewardTemplate": "Templates/Card", "playerXPRewardTemplate": "Templates/XP"})");
    EXPECT_EQ(p.GetRewardContainerTemplate(ERewardType::Currency).Path(), "Templates/Currency");
    EXPECT_EQ(p.GetRewardContainerTemplate(ERewardType::Card).Path(), "Templates/Card");
    EXPECT_EQ(p.GetRewardContainerTemplate(ERewardType::Chest).Path(), "Templates/Chest");
    EXPECT_EQ(p.GetRewardContainerTemplate(ERewardType::PlayerXP).Path(), "Templates/XP");
    // The value 7 matches none of the reward types checked above. A try block is used instead of a
    // plain throw check because the message must also name the offending argument.
    try {
        (void)p.GetRewardContainerTemplate(static_cast<ERewardType>(7));
        FAIL() << "expected std::out_of_range";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("rewardType"), std::string::npos);
    }
}

TEST_F(GeneralParametersTest, CurrencyIconIsTheFirstEntryOfItsCurrencyAndNoneWhenMissing) {
    // Type 1 is Hard and 0 is Soft. Hard is listed twice, and the earlier entry, Gem, must win
    // over Other; the order of the types in the list does not matter.
    GeneralParameters p = Read(R"({"currencyIcons": [
        {"currencyType": 1, "sprite": "Sprites/Gem.svg"}, {"currencyType": 0, "sprite": "Sprites/Coin.svg"},
        {"currencyType": 1, "sprite": "Sprites/Other.svg"}]})");
    EXPECT_EQ(p.GetCurrencyIcon(ECurrencyType::Hard).Path(), "Sprites/Gem.svg");
    EXPECT_EQ(p.GetCurrencyIcon(ECurrencyType::Soft).Path(), "Sprites/Coin.svg");
    // Has to run before the next lookup, which logs an error on purpose.
    EXPECT_FALSE(LoggedProblems());
    // Currency 2 has no entry, so the result is an unset sprite and the error names both the list
    // and the number.
    EXPECT_FALSE(p.GetCurrencyIcon(ECurrencyType::Card).IsSet());
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Error, {"currencyIcons", "currency 2"}));
}

TEST_F(GeneralParametersTest, SideLayersAreThePhysicsLayersNamedPlayerAndEnemy) {
    GeneralParameters p;
    EXPECT_EQ(p.PlayerLayer(), Engine::Layers::NameToIndex("Player"));
    EXPECT_EQ(p.EnemyLayer(), Engine::Layers::NameToIndex("Enemy"));
    EXPECT_NE(p.PlayerLayer(), p.EnemyLayer());
    // The index is looked up by name on each call, so renaming the layer takes effect at once: the
    // next call finds no "Enemy", logs an error and falls back to 0.
    Engine::Layers::SetName(p.EnemyLayer(), "Renamed");
    EXPECT_EQ(p.EnemyLayer(), 0);
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Error, {"no physics layer named 'Enemy'"}));
    // Layer names are shared by the whole process, so the rename must not reach later tests.
    Engine::Layers::Reset();
}

TEST_F(GeneralParametersTest, LocalizationParametersReportTheLanguageShownWhateverIsAuthored) {
    Tarvolin::Testing::TestAssets assets;
    // The authored values are the opposite of what is expected, so the checks cannot pass by
    // merely echoing the file.
    assets.Write("Parameters/LocalizationParameters.json", R"({"useDefaultLanguage": false, "currentLanguage": "de"})");
    const auto* parameters = Tarvolin::LocalizationParameters::Instance();
    ASSERT_NE(parameters, nullptr);
    EXPECT_TRUE(parameters->UseDefaultLanguage());
    EXPECT_EQ(parameters->CurrentLanguage(), "en");
}

TEST_F(GeneralParametersTest, LocalizationIDTurnsItsKeyIntoTheCurrentLanguagesText) {
    Tarvolin::LocalizationID ok("common_ok");
    EXPECT_EQ(ok.ID(), "common_ok");
    EXPECT_EQ(ok.ToString(), "OK");
    // The same object is asked again after the switch, which shows that the text is looked up at
    // each call and not stored with the key.
    Engine::Localization::SetLanguage("ru");
    // The expected text is written in Cyrillic letters. It looks like the English "OK" but is a
    // different string, so retyping it in Latin letters would break the test.
    EXPECT_EQ(ok.ToString(), "ОК");
    EXPECT_EQ(Tarvolin::LocalizationID("no_such_key").ToString(), "no_such_key")
        << "a missing key shows what the localisation platform gives for it: the key";
}
