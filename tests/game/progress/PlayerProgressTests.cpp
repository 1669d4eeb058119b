#include <fmt/format.h>

#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/platform/Clock.h"
#include "engine/platform/Haptics.h"
#include "game/progress/SavedDocument.h"
#include "tests/game/progress/ProgressTest.h"

namespace Tarvolin::Progress {
namespace {
using Json = nlohmann::ordered_json;
using Engine::ELogLevel;
using Testing::ProgressTest;

// What a first start stores before anything else runs: the arena list is still empty on disk.
constexpr std::string_view newDocument =
    R"({"isSoundsEnabled":true,"isVibrationEnabled":false,"levelNumber":0,"completedLevelsCount":0,)"
    R"("currenciesData":{"currencyDatas":[]},"tutorialStep":0,"weaponsSelected":false,"weaponSold":false,)"
    R"("purchasedTalents":[],"purchasedSecondaryTalentsCount":0,"destroyedMilestonesCount":0,)"
    R"("rewardsData":{"rewardsToReceive":[]},"isMatchTutorialComplete":false,"isEnergyTutorialComplete":false,)"
    R"("isCardsTutorialComplete":false,"cardsData":{"unlockedCards":[],"deck":[],"equippedCardsIDs":[]},)"
    R"("collectedCardsCount":0,"lastSpinTime":"","maxCurrencyPerRound":0,)"
    R"("leaguesData":{"isPlayerNameDefined":false,"playerName":"","playerAvatarIndex":0,"playerPoints":0,)"
    R"("currentLeague":0,"members":[]},"chestsData":{"chestsStates":[],"chestsReceivedCount":0},)"
    R"("winsCount":0,"defeatsCount":0,"arenasManager":{"arenasProgression":[]},"grantedPurchases":[]})";

// Every stored field and every nested record holds a value other than its default.
constexpr std::string_view fullDocument =
    R"({"isSoundsEnabled":false,"isVibrationEnabled":true,"levelNumber":2,"completedLevelsCount":3,)"
    R"("currenciesData":{"currencyDatas":[{"Currency":1,"Amount":50},{"Currency":0,"Amount":1200}]},)"
    R"("tutorialStep":4,"weaponsSelected":true,"weaponSold":true,)"
    R"("purchasedTalents":[{"NodeIndex":[0,-1,-1]},{"NodeIndex":[1,0,2]}],"purchasedSecondaryTalentsCount":2,)"
    R"("destroyedMilestonesCount":5,"rewardsData":{"rewardsToReceive":[{"rewards":[)"
    R"({"type":0,"currency":1,"cardID":{"id":0},"chestID":{"id":0},"amount":25},)"
    R"({"type":1,"currency":0,"cardID":{"id":7},"chestID":{"id":0},"amount":3}]},)"
    R"({"rewards":[{"type":2,"currency":0,"cardID":{"id":0},"chestID":{"id":2},"amount":1}]}]},)"
    R"("isMatchTutorialComplete":true,"isEnergyTutorialComplete":true,"isCardsTutorialComplete":true,)"
    R"("cardsData":{"unlockedCards":[{"ID":3,"Level":1,"Progress":2},{"ID":5,"Level":0,"Progress":0}],)"
    R"("deck":[3,5,0,0],"equippedCardsIDs":[3,5]},"collectedCardsCount":6,"lastSpinTime":"01-02-2025 10:00:00",)"
    R"("maxCurrencyPerRound":40,"leaguesData":{"isPlayerNameDefined":true,"playerName":"Ann \"the\" Bold\\",)"
    R"("playerAvatarIndex":3,"playerPoints":120,"currentLeague":2,"members":[{"Name":"Bo","Points":150,)"
    R"("AvatarIndex":1},{"Name":"Cy","Points":90,"AvatarIndex":4}]},"chestsData":{"chestsStates":[)"
    R"({"ID":1,"IsOpening":true,"CanBeOpened":false,"OpenStartTime":"23-12-2025 09:15:00","TimeLeft":3599.5},)"
    R"({"ID":2,"IsOpening":false,"CanBeOpened":true,"OpenStartTime":"","TimeLeft":0.0}],"chestsReceivedCount":4},)"
    R"("winsCount":11,"defeatsCount":7,"arenasManager":{"arenasProgression":[)"
    R"({"ArenaLevel":0,"ArenaPoints":100,"AccessPurchased":true,"RewardReceived":true},)"
    R"({"ArenaLevel":1,"ArenaPoints":30,"AccessPurchased":false,"RewardReceived":false}]},)"
    R"("grantedPurchases":["sandbox-1","sandbox-7"]})";

// The one entry an empty arena list gets while loading. It is kept apart from newDocument because
// it is in memory before it is on disk.
constexpr std::string_view firstArena =
    R"({"ArenaLevel":0,"ArenaPoints":0,"AccessPurchased":true,"RewardReceived":false})";

// Json is the ordered variant, so the keys come back in the order of the text; the plain nlohmann
// type would sort them. The parsed document needs a name here, since items() only refers to it and
// a temporary could be gone before the loop runs.
std::vector<std::string> TopLevelKeys(std::string_view text) {
    std::vector<std::string> keys;
    Json document = Json::parse(text);
    for (auto& [key, value] : document.items()) keys.push_back(key);
    return keys;
}

TEST_F(ProgressTest, FirstStartSavesTheNewDocumentWithItsTwentyFiveKeysInOrder) {
    PlayerProgress::Load();

    // This comparison points at the key that is missing or out of place. The comparison with
    // newDocument below it also covers the values and the nested records.
    EXPECT_EQ(TopLevelKeys(Stored()),
              (std::vector<std::string>{"isSoundsEnabled", "isVibrationEnabled", "levelNumber", "completedLevelsCount",
                                        "currenciesData", "tutorialStep", "weaponsSelected", "weaponSold",
                                        "purchasedTalents", "purchasedSecondaryTalentsCount",
                                        "destroyedMilestonesCount", "rewardsData", "isMatchTutorialComplete",
                                        "isEnergyTutorialComplete", "isCardsTutorialComplete", "cardsData",
                                        "collectedCardsCount", "lastSpinTime", "maxCurrencyPerRound", "leaguesData",
                                        "chestsData", "winsCount", "defeatsCount", "arenasManager",
                                        "grantedPurchases"}));
    EXPECT_EQ(Stored(), newDocument);
    EXPECT_FALSE(Engine::Haptics::IsEnabled()) << "vibration is off in a new document";
}

TEST_F(ProgressTest, LoadingGivesTheFirstArenaWithoutSavingIt) {
    PlayerProgress::Load();

    // The closing bracket straight after the inserted entry makes this match only a list of
    // exactly one arena.
    std::string text = PlayerProgress::Instance().ToDocumentText();
    EXPECT_NE(text.find(fmt::format(R"("arenasProgression":[{}])", firstArena)), std::string::npos) << text;
    // Memory and disk differ on purpose here: the arena reaches the store with the next change
    // that saves.
    EXPECT_EQ(Stored(), newDocument) << "Initialize does not save";
}

TEST_F(ProgressTest, AnEmptyStoredTextStartsANewDocumentQuietly) {
    LoadFrom("");

    EXPECT_EQ(Stored(), newDocument);
    // The document's own key is the only one, so nothing was kept aside as damaged.
    EXPECT_EQ(Store().Keys(), std::vector<std::string>{std::string(PlayerProgress::PrefsKey)});
    EXPECT_FALSE(HasLog(ELogLevel::Error, {}));
}

TEST_F(ProgressTest, ADocumentReadsBackIntoTheSameText) {
    PlayerProgress& progress = LoadFrom(fullDocument);

    // Comparing the text and not the parsed values also fixes the key order, the escapes in the
    // player name and the number forms: a TimeLeft of 0.0 must not come back as 0.
    EXPECT_EQ(progress.ToDocumentText(), fullDocument);
    EXPECT_EQ(progress.WinsCount(), 11);
    EXPECT_EQ(progress.ChestsData().ChestsStates().at(0).TimeLeft, 3599.5);
    EXPECT_EQ(progress.RewardsData().GetRewardsToReceive().at(0).Rewards().at(1).CardID().ID(), 7);
    EXPECT_EQ(progress.ArenasData().ArenasProgression().size(), 2u) << "a non-empty arena list is left as it is";
    EXPECT_TRUE(Engine::Haptics::IsEnabled()) << "the stored vibration setting is applied";
    EXPECT_FALSE(HasLog(ELogLevel::Warning, {})) << "nothing in the document is wrong";
}

TEST_F(ProgressTest, AbsentKeysKeepTheirConstructorValues) {
    PlayerProgress& progress = LoadFrom(R"({"winsCount":5,"leaguesData":{"playerPoints":7}})");

    EXPECT_EQ(progress.WinsCount(), 5);
    EXPECT_EQ(progress.LeaguesData().PlayerPoints(), 7);
    EXPECT_EQ(progress.LeaguesData().CurrentLeague(), 0);
    // An absent key and a new document are different cases: newDocument has sound on, but a stored
    // text that lacks the key reads as off.
    EXPECT_FALSE(progress.IsSoundsEnabled()) << "only a new document turns sound on";
    EXPECT_EQ(progress.ArenasData().ArenasProgression().size(), 1u) << "a document without arenas gets arena 0";
    EXPECT_EQ(Store().Keys().size(), 1u) << "a readable document is not kept aside";
    EXPECT_FALSE(HasLog(ELogLevel::Warning, {}));
}

TEST_F(ProgressTest, UnknownKeysAreDroppedAtTheNextSave) {
    PlayerProgress& progress =
        LoadFrom(R"({"winsCount":5,"bogus":[1,{"x":2}],"leaguesData":{"extra":true,"playerPoints":7}})");
    // Any saving mutator would do. It writes the whole document from the known fields, so 5
    // becomes 6 and the unknown keys, top-level or nested, have nowhere to come from.
    progress.IncrementWinsCount();

    EXPECT_EQ(Stored().find("bogus"), std::string::npos);
    EXPECT_EQ(Stored().find("extra"), std::string::npos);
    EXPECT_EQ(Json::parse(Stored())["winsCount"], 6);
    EXPECT_EQ(Json::parse(Stored())["leaguesData"]["playerPoints"], 7);
}

TEST_F(ProgressTest, AValueOfTheWrongTypeKeepsItsDefaultAndTheRestLoads) {
    struct Case {
        std::string member;  // one member of the stored object, with a value of the wrong type
        std::string field;   // the field the warning names
    };
    // Besides plain type mismatches there are numbers that do not fit. 4294967296 is 2 to the
    // power 32: cut to 32 bits it would be 0, the same as the default, so only the warning shows
    // that it was refused. A field inside a list is named with its index, as in chestsStates[0].
    const std::vector<Case> cases = {
        {R"("winsCount":"5")", "winsCount"},
        {R"("winsCount":1.5)", "winsCount"},
        {R"("winsCount":4294967296)", "winsCount"},
        {R"("winsCount":1e400)", "winsCount"},  // beyond a double: read as out of range, not as damaged text
        {R"("chestsData":{"chestsStates":[{"ID":1,"TimeLeft":-1e400}]})", "chestsData.chestsStates[0].TimeLeft"},
        {R"("isSoundsEnabled":1)", "isSoundsEnabled"},
        {R"("lastSpinTime":3)", "lastSpinTime"},
        {R"("currenciesData":[])", "currenciesData"},
        {R"("purchasedTalents":{"NodeIndex":[1]})", "purchasedTalents"},
        {R"("leaguesData":{"playerName":false,"playerPoints":7})", "leaguesData.playerName"},
        {R"("chestsData":{"chestsStates":[{"ID":1,"TimeLeft":"soon"}]})", "chestsData.chestsStates[0].TimeLeft"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.member);
        ClearLog();
        // Doubled braces are literal ones to fmt, so the first case loads
        // {"winsCount":"5","defeatsCount":3}. The good member comes after the bad one and shows
        // that reading went on.
        PlayerProgress& progress = LoadFrom(fmt::format(R"({{{},"defeatsCount":3}})", c.member));

        EXPECT_EQ(progress.DefeatsCount(), 3);
        EXPECT_TRUE(HasLog(ELogLevel::Warning, {PlayerProgress::PrefsKey, "'" + c.field + "'"}));
        std::string text = progress.ToDocumentText();
        // The same checks fit all cases: a field is either the one with the wrong type or absent,
        // and both ways it must hold its default.
        EXPECT_EQ(Json::parse(text)["winsCount"], 0);
        EXPECT_EQ(Json::parse(text)["isSoundsEnabled"], false);
        EXPECT_EQ(Json::parse(text)["lastSpinTime"], "");
        EXPECT_EQ(Json::parse(text)["currenciesData"], Json::parse(R"({"currencyDatas":[]})"));
        EXPECT_EQ(Json::parse(text)["purchasedTalents"], Json::array());
        EXPECT_EQ(Json::parse(text)["leaguesData"]["playerName"], "");
        EXPECT_EQ(Store().Keys().size(), 1u) << "a readable document is not kept aside";
    }
    // This looks at what the last case of the loop loaded, a chest with ID 1 and a TimeLeft of
    // "soon". A case added after it would have to bring such a chest too.
    EXPECT_EQ(PlayerProgress::Instance().ChestsData().ChestsStates().at(0).ID, 1) << "the rest of a record loads";
}

TEST_F(ProgressTest, UnreadableTextIsKeptUnderADatedKeyBeforeANewDocumentIsSaved) {
    // The brackets balance, so only the depth is wrong. A reader that calls itself once for each
    // bracket could run out of stack here.
    const std::string tooDeep = std::string(100000, '[') + std::string(100000, ']');
    // The first three are not JSON at all. "[1,2]", "null" and "7" are valid JSON, but their root
    // is not an object, which counts as unreadable just the same.
    const std::vector<std::string> texts = {"{not json", "progress!", R"({"winsCount":5)", "[1,2]", "null", "7",
                                            tooDeep};
    const std::string keptKey = std::string(PlayerProgress::PrefsKey) + ".corrupt-20250102-030405";
    for (auto& text : texts) {
        SCOPED_TRACE(text.substr(0, 20));
        ClearLog();
        // Every round uses the same second and so the same key. Without the delete, the text of
        // the round before would still hold it and this one would be kept under a key with a
        // suffix. DeleteKey may return false in the first round, when there is nothing to delete.
        ASSERT_TRUE(Store().DeleteKey(keptKey) || !Store().HasKey(keptKey));
        Engine::Clock::Set(*Engine::Clock::Parse("20250102-030405", "yyyyMMdd-HHmmss"));

        LoadFrom(text);

        EXPECT_EQ(Store().GetString(keptKey), text);
        EXPECT_EQ(Stored(), newDocument);
        EXPECT_TRUE(HasLog(ELogLevel::Error, {keptKey}));
    }
}

// No document comes near the limit: a text past it is not read, so it is neither kept aside nor replaced.
TEST_F(ProgressTest, TextLongerThanTheLimitIsMovedAsideWholeAndTheNewProgressIsSaved) {
    Engine::Clock::Set(*Engine::Clock::Parse("20250102-030405", "yyyyMMdd-HHmmss"));
    const std::string keptKey = std::string(PlayerProgress::PrefsKey) + ".corrupt-20250102-030405";
    // Well-formed JSON whose only fault is its length: the run of x alone fills the limit, and the
    // 19 bytes around it take the text past it.
    const std::string tooLong = R"({"lastSpinTime":")" + std::string(SavedDocument::MaxTextBytes, 'x') + R"("})";
    PlayerProgress& progress = LoadFrom(tooLong);
    progress.IncrementWinsCount();
    ASSERT_TRUE(progress.Flush());

    EXPECT_FALSE(PlayerProgress::IsSavingDisabled());
    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both huge texts on a failure.
    EXPECT_TRUE(Store().GetString(keptKey) == tooLong) << "kept whole, not cut";
    EXPECT_EQ(progress.WinsCount(), 1);
    EXPECT_NE(Stored().find("\"winsCount\":1"), std::string::npos);
    EXPECT_TRUE(HasLog(ELogLevel::Error, {keptKey}));
}

TEST_F(ProgressTest, UnreadableTextsWithinOneSecondAreEachKeptUnderAKeyOfTheirOwn) {
    Engine::Clock::Set(*Engine::Clock::Parse("20250102-030405", "yyyyMMdd-HHmmss"));
    const std::string dated = std::string(PlayerProgress::PrefsKey) + ".corrupt-20250102-030405";
    const std::vector<std::string> texts = {"{first", "{second", "{third"};
    // The first text takes the plain dated key and the suffixes start at 2, so there is no "-1".
    const std::vector<std::string> keys = {dated, dated + "-2", dated + "-3"};
    for (size_t i = 0; i < texts.size(); ++i) {
        ClearLog();
        LoadFrom(texts[i]);
        // The quotes matter: the plain dated key is also the beginning of the other two, and
        // without the closing quote a message about "-2" would match it.
        EXPECT_TRUE(HasLog(ELogLevel::Error, {"\"" + keys[i] + "\""})) << keys[i];
    }

    // Checked only after all three loads, so that a later one overwriting an earlier kept text
    // would be caught.
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(Store().GetString(keys[i]), texts[i]) << keys[i];
    EXPECT_EQ(Store().Keys().size(), texts.size() + 1) << "the kept texts and the new document";
}

TEST_F(ProgressTest, NestingIsBoundedAtTheLimitAndBracketsInTextDoNotCount) {
    // A depth of 3 gives {"deep":[[]]}: one object and two arrays. Both calls below therefore sit
    // exactly on the limit and one past it.
    auto nested = [](int depth) {  // the document object itself is the first level
        return R"({"deep":)" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
    };
    std::string error;
    EXPECT_TRUE(SavedDocument::Parse(nested(Engine::JsonValue::MaxNestingDepth), error)) << error;
    EXPECT_FALSE(SavedDocument::Parse(nested(Engine::JsonValue::MaxNestingDepth + 1), error));
    EXPECT_NE(error.find("nested"), std::string::npos) << error;

    // The value starts with a quote, which the JSON text must escape; substr(1) drops the raw one
    // because the literal before it already ends in the escaped one. A depth check that took that
    // escaped quote for the end of the string would count the 200 brackets as nesting.
    const std::string brackets = "\"" + std::string(200, '[') + "{";
    PlayerProgress& progress = LoadFrom(R"({"lastSpinTime":"\")" + brackets.substr(1) + R"("})");
    EXPECT_EQ(progress.LastSpinTime(), brackets);
}

TEST_F(ProgressTest, WrittenTextIsStrictJsonWhateverTheStringsHold) {
    struct Case {
        std::string written;
        std::string readBack;
    };
    // The first three must come back unchanged, control characters included. The last two are not
    // valid UTF-8: 0xff never occurs in it, and e2 82 is a three-byte character without its last
    // byte. Each turns into one U+FFFD, the bytes ef bf bd, so the cut pair gives one mark and not
    // two.
    const std::vector<Case> cases = {
        {"quote \" and backslash \\", "quote \" and backslash \\"},
        {"line\nbreak\ttab\x01\x1f", "line\nbreak\ttab\x01\x1f"},
        {"caf\xc3\xa9 \xe2\x82\xac", "caf\xc3\xa9 \xe2\x82\xac"},
        {"bad \xff byte", "bad \xef\xbf\xbd byte"},
        {"cut \xe2\x82", "cut \xef\xbf\xbd"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.readBack);
        PlayerProgress::ClearInstance();
        PlayerProgress::Load();
        PlayerProgress::Instance().SetLastSpinTimeString(c.written);

        // Checked with nlohmann's parser, so a mistake shared by the game's own writer and reader
        // cannot hide. Clearing the instance afterwards forces the value to come from the stored
        // text and not from memory.
        ASSERT_TRUE(Json::accept(Stored())) << Stored();
        PlayerProgress::ClearInstance();
        PlayerProgress::Load();
        EXPECT_EQ(PlayerProgress::Instance().LastSpinTime(), c.readBack);
    }
}

TEST_F(ProgressTest, NumbersJsonCannotHoldAreWrittenAsZero) {
    for (double value : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                         -std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(value);
        ClearLog();
        // Built by hand and printed directly, with no progress loaded, so the test covers the
        // printer alone. JSON has no notation for these three values, and the error must name the
        // place, list index included.
        Engine::JsonValue document = Engine::JsonValue::Object{
            {"chests", Engine::JsonValue::Array{Engine::JsonValue::Object{{"TimeLeft", value}}}}};

        EXPECT_EQ(SavedDocument::Print(document), R"({"chests":[{"TimeLeft":0}]})");
        EXPECT_TRUE(HasLog(ELogLevel::Error, {"chests[0].TimeLeft"}));
    }
}

TEST_F(ProgressTest, EveryMutatorChangesItsFieldAndSaves) {
    struct Case {
        std::function<void(PlayerProgress&)> mutate;
        Json stored;  // the members the mutator changes, as saved
    };
    // The double braces in the second member matter: nlohmann turns a list of pairs that each
    // start with a string into an object, while a single pair on its own would become an array.
    const std::vector<Case> cases = {
        {[](PlayerProgress& p) { p.SetSoundEnabled(true); }, {{"isSoundsEnabled", true}}},
        {[](PlayerProgress& p) { p.SetVibrationEnabled(false); }, {{"isVibrationEnabled", false}}},
        {[](PlayerProgress& p) { p.SetDefaultValues(); }, {{"isSoundsEnabled", true}, {"isVibrationEnabled", false}}},
        {[](PlayerProgress& p) { p.SetLevelNumber(3); }, {{"levelNumber", 3}}},
        {[](PlayerProgress& p) { p.CompleteLevel(); }, {{"completedLevelsCount", 1}}},
        {[](PlayerProgress& p) { p.SetCompletedLevelsCount(7); }, {{"completedLevelsCount", 7}}},
        {[](PlayerProgress& p) { p.CompleteTutorialStep(); }, {{"tutorialStep", 1}}},
        {[](PlayerProgress& p) { p.ToggleWeaponsSelected(true); }, {{"weaponsSelected", true}}},
        {[](PlayerProgress& p) { p.SellWeapon(); }, {{"weaponSold", true}}},
        {[](PlayerProgress& p) { p.PurchaseNewSecondaryTalent(); }, {{"purchasedSecondaryTalentsCount", 1}}},
        {[](PlayerProgress& p) { p.AddPurchasedTalent(Talents::PurchasedNodeData({2, 1, 0})); },
         {{"purchasedTalents", Json::parse(R"([{"NodeIndex":[2,1,0]}])")}}},
        {[](PlayerProgress& p) { p.IncrementsDestroyedMilestonesCount(); }, {{"destroyedMilestonesCount", 1}}},
        {[](PlayerProgress& p) { p.CompleteMatchTutorial(); }, {{"isMatchTutorialComplete", true}}},
        {[](PlayerProgress& p) { p.CompleteEnergyTutorial(); }, {{"isEnergyTutorialComplete", true}}},
        {[](PlayerProgress& p) { p.CompleteCardsTutorial(); }, {{"isCardsTutorialComplete", true}}},
        {[](PlayerProgress& p) { p.IncrementCollectedCardsCount(3); }, {{"collectedCardsCount", 3}}},
        {[](PlayerProgress& p) { p.IncrementWinsCount(); }, {{"winsCount", 1}}},
        {[](PlayerProgress& p) { p.IncrementDefeatsCount(); }, {{"defeatsCount", 1}}},
        {[](PlayerProgress& p) { p.SetLastSpinTimeString("spun"); }, {{"lastSpinTime", "spun"}}},
        {[](PlayerProgress& p) { p.SetMaxCurrencyPerRound(9); }, {{"maxCurrencyPerRound", 9}}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.stored.dump());
        // The start state is the opposite of what the sound, vibration and default-value cases
        // set, so that each of them makes a visible change. The counters are absent and start at
        // 0, so one increment stores 1.
        PlayerProgress& progress = LoadFrom(R"({"isVibrationEnabled":true})");  // sound off, as it is absent
        MarkStored();

        c.mutate(progress);

        // Has to hold before Stored is read, or the checks below would look at the text from
        // before the change.
        ASSERT_TRUE(SavedSinceMark());
        Json stored = Json::parse(Stored());
        for (auto& [key, value] : c.stored.items()) EXPECT_EQ(stored[key], value) << key;
        // The loop above sees only the expected members. This also catches a change that was made
        // in memory after the save and never stored.
        EXPECT_EQ(Json::parse(progress.ToDocumentText()), stored) << "the saved text is the whole document";
    }
}

TEST_F(ProgressTest, VibrationSettingSwitchesHaptics) {
    PlayerProgress::Load();
    // Switched on first, so that the second check sees a real change and not a state that was off
    // already.
    PlayerProgress::Instance().SetVibrationEnabled(true);
    EXPECT_TRUE(Engine::Haptics::IsEnabled());
    PlayerProgress::Instance().SetVibrationEnabled(false);
    EXPECT_FALSE(Engine::Haptics::IsEnabled());
}

TEST_F(ProgressTest, DecrementChestsCountDropsTheOldestBatch) {
    PlayerProgress& progress = LoadFrom(fullDocument);
    progress.DecrementChestsCount();

    // fullDocument holds two batches: two rewards, then a single chest with id 2. One call removes
    // the first batch with both its rewards, so the chest batch moves to the front.
    Json batches = Json::parse(Stored())["rewardsData"]["rewardsToReceive"];
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0]["rewards"][0]["chestID"]["id"], 2);
}

TEST_F(ProgressTest, DecrementChestsCountWithNoBatchDoesNothing) {
    PlayerProgress::Load();
    // Marked after Load, because a first start saves the new document itself.
    MarkStored();

    PlayerProgress::Instance().DecrementChestsCount();

    EXPECT_FALSE(SavedSinceMark());
    // The count must stay at 0 and not drop below it.
    EXPECT_EQ(PlayerProgress::Instance().RewardsData().RewardsToReceiveCount(), 0);
}

TEST_F(ProgressTest, ClearLevelProgressOnlyAsks) {
    PlayerProgress& progress = LoadFrom(fullDocument);
    MarkStored();

    progress.ClearLevelProgress();

    EXPECT_FALSE(SavedSinceMark());
    EXPECT_EQ(progress.ToDocumentText(), fullDocument);
    // The question in the log is the only effect: the document stays the same in memory, and
    // nothing is saved.
    EXPECT_TRUE(HasLog(ELogLevel::Info, {"Clear progress?"}));
}

}  // namespace
}  // namespace Tarvolin::Progress
