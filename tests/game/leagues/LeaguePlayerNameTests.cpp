/*
 * Feeds names through SetPlayerName and expects one cleaned text in three places: the getter, the
 * single announcement and the stored JSON. Each row of the table gives the text entered and the
 * text kept.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/leagues/LeaguesTest.h"
#include "tests/support/CaseName.h"

namespace Tarvolin::Testing {
namespace {

// The name field is passed through ToCaseName to label the test; the two strings are UTF-8 bytes.
struct NameCase {
    const char* name;
    std::string entered;
    std::string kept;
};

// Appends whole pieces, so a multi-byte character is never split here; zero times gives an empty
// string.
std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

class PlayerNameCleaning : public LeaguesTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(PlayerNameCleaning, TheStoredAndAnnouncedNameIsTheCleanedOne) {
    StartWith("{}");
    std::vector<std::string> announced;
    Engine::Subscription subscription =
        League().PlayerNameChanged.Add([&](const std::string& name) { announced.push_back(name); });

    League().SetPlayerName(GetParam().entered);

    EXPECT_EQ(League().PlayerName(), GetParam().kept);
    EXPECT_EQ(announced, std::vector<std::string>{GetParam().kept});
    EXPECT_EQ(nlohmann::json::parse(Stored())["leaguesData"]["playerName"], GetParam().kept);
}

// The limit counts characters, not bytes: 25 two-byte letters are cut from 50 bytes to 40, and 21
// four-byte ones from 84 to 80. Five line breaks before twenty letters make 25 characters, yet all
// the letters stay, so removal has to come before the cut. The literal ending in \x85 is closed
// before "B" because B is a hex digit and would join the escape.
INSTANTIATE_TEST_SUITE_P(
    Names, PlayerNameCleaning,
    ::testing::Values(NameCase{"plain", "Ann", "Ann"}, NameCase{"one space stays", " ", " "},
                      NameCase{"format braces stay plain", "{0} {1}", "{0} {1}"},
                      NameCase{"line breaks and tabs go", "A\nB\r\tC", "ABC"},
                      NameCase{"delete and C1 codes go", "A\x7F\xC2\x85" "B", "AB"},
                      NameCase{"Latin-1 letters stay", "\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},
                      NameCase{"cut at twenty letters", Repeat("a", 25), Repeat("a", 20)},
                      NameCase{"cut at twenty Cyrillic letters whole", Repeat("\xD0\x96", 25), Repeat("\xD0\x96", 20)},
                      NameCase{"cut at twenty four-byte characters whole", Repeat("\xF0\x9F\x98\x80", 21),
                               Repeat("\xF0\x9F\x98\x80", 20)},
                      NameCase{"removed characters do not count", Repeat("\n", 5) + Repeat("b", 20),
                               Repeat("b", 20)}),
    [](const auto& info) { return ToCaseName(info.param.name); });

}  // namespace
}  // namespace Tarvolin::Testing
