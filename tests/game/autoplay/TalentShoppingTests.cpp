#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/time/Time.h"
#include "game/autoplay/AutoplayParameters.h"
#include "game/autoplay/IPolicy.h"
#include "game/autoplay/ScriptedPlayer.h"
#include "game/progress/CurrencyManager.h"
#include "game/progress/PlayerProgress.h"
#include "game/talents/TalentsManager.h"
#include "game/ui/lobby/LobbyScreen.h"
#include "tests/game/ui/UiTest.h"

namespace Tarvolin::Testing {
namespace {
using Autoplay::Choice;
using Autoplay::EErrand;

/// Always the first thing offered, so the run depends on what the screen offers alone.
class FirstOffered final : public Autoplay::IPolicy {
public:
    size_t Choose(const std::vector<Choice>&, const Autoplay::PlayerMemory&, Autoplay::PlayerRandom&) const override {
        return 0;
    }
};

/// The lobby with every tab open to the player, more currency than the whole talent tree costs, and the talent
/// rules.
class ShoppingForTalents : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ui = &CreateUi();
        Progress::PlayerProgress::Load();
        Progress::PlayerProgress& progress = Progress::PlayerProgress::Instance();
        progress.SetCompletedLevelsCount(50);
        progress.CurrenciesData().Add(Currencies::ECurrencyType::Soft, 1'000'000, false);
        progress.CurrenciesData().Add(Currencies::ECurrencyType::Hard, 1'000'000, false);
        Engine::Entity::Create("Talents").Add<Talents::TalentsManager>();
        ASSERT_NE(ui->ShowScreen<UI::LobbyScreen>(), nullptr);
    }
    void TearDown() override {
        Progress::PlayerProgress::ClearInstance();
        UiTest::TearDown();
    }

    /// Lets the player act until it heads for a match (or a minute passes); returns what it took, in order.
    std::vector<Choice> PlayUntilTheMatchSearch() {
        Autoplay::ScriptedPlayer player(std::make_unique<FirstOffered>(), parameters, 1);
        std::vector<Choice> taken;
        for (int frame = 0; frame < int(60 / FrameTime); ++frame) {
            player.Step(Engine::Time::TimeSinceStart());
            Frames(1);
            const std::optional<Choice>& last = player.LastChoice();
            // Every part taken here has a name of its own, so a new name is a new choice.
            if (last && (taken.empty() || last->name != taken.back().name)) {
                taken.push_back(*last);
                if (taken.back().name == "FindMatchButton") break;
            }
        }
        return taken;
    }

    UI::UIController* ui = nullptr;
    Autoplay::AutoplayParameters parameters;
};

TEST_F(ShoppingForTalents, BuysExactlyOneTalentThroughTheTabAndTheLabelThenGoesBackToPlay) {
    std::vector<Choice> taken = PlayUntilTheMatchSearch();
    // The player also sees to its cards once a visit; those steps are not the talent's way.
    std::vector<EErrand> steps;
    auto isCardsErrand = [](EErrand e) { return e == EErrand::OpenCards || e == EErrand::Upgrade || e == EErrand::LeaveCards; };
    for (const Choice& choice : taken)
        if (!isCardsErrand(choice.errand)) steps.push_back(choice.errand);
    EXPECT_EQ(steps, (std::vector<EErrand>{EErrand::ShopTalent, EErrand::ShopTalent, EErrand::BuyTalent,
                                           EErrand::LeaveTalents, EErrand::None}));
    ASSERT_FALSE(taken.empty());
    EXPECT_EQ(taken.back().name, "FindMatchButton");
    const Progress::PlayerProgress& progress = Progress::PlayerProgress::Instance();
    EXPECT_EQ(progress.PurchasedTalents().size() + size_t(progress.PurchasedSecondaryTalentsCount()), 1u);
}

}  // namespace
}  // namespace Tarvolin::Testing
