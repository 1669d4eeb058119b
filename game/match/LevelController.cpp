/*
 * Carries a match from loading its arena to handing out the result. LoadLevel places the arena
 * selected in the saved progress, StartLevel fills in whatever match state is still unset and
 * launches the round flow, and FinishLevel counts the result, passes on the rewards and wipes the
 * state. The arena pointer belongs to one controller instance, so LoadLevel has to succeed on that
 * instance before StartLevel; lives, opponent, multipliers and deck are static and outlast the
 * scene reload between rounds. Since StartLevel runs again after each reload, its setup steps
 * touch only values that are still empty or zero.
 */
#include "game/match/LevelController.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/routines/Routines.h"
#include "game/core/Configs/CardConfig.h"
#include "game/core/Configs/CardsBank.h"
#include "game/core/Configs/UnitConfig.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"
#include "game/core/StaticRegistries.h"
#include "game/flow/GameController.h"
#include "game/leagues/LeaguesManager.h"
#include "game/leagues/LeaguesParameters.h"
#include "game/match/AnalyticsSender.h"
#include "game/match/FirstMatchTutorial.h"
#include "game/match/Level.h"
#include "game/match/LevelConfig.h"
#include "game/match/RoundController.h"
#include "game/match/TutorialController.h"
#include "game/progress/PlayerProgress.h"
#include "game/progress/RandomReward.h"
#include "game/ui/UIController.h"
#include "game/ui/battle/GameplayScreen.h"
#include "game/ui/battle/LevelCompletedScreen.h"
#include "game/ui/battle/LivesCounter.h"
#include "game/fx/AudioManager.h"

namespace Tarvolin::Flow {

using Meta::Cards::CardConfig;
using Meta::Cards::ECardType;

std::optional<Leagues::MemberInfo> LevelController::EnemyInfo;
// Zero stands both for "not set yet" and for "out of lives". SetHealthForPlayers refills a zero,
// so a match that one side has lost must go through ClearProgress before StartLevel runs again.
int LevelController::PlayerLives = 0;
int LevelController::EnemyLives = 0;
CardsDeck LevelController::EnemyCardsDeck;
std::optional<Levels::LevelsParameters::MatchDifficultyParameters> LevelController::MatchDifficultyParameters;

namespace {
// At program start: the fields are defined in this file, so any program that uses one links this registration.
const bool levelControllerRegistered = (StaticRegistries::Add(&LevelController::ClearProgress), true);

// The static empty list gives the returned reference a target when the parameters are unavailable,
// so callers need to test only for an empty list.
const std::vector<Levels::LevelID>& Arenas() {
    static const std::vector<Levels::LevelID> none;
    const Levels::LevelsParameters* parameters = Levels::LevelsParameters::Instance();
    return parameters ? parameters->Levels() : none;
}

// Without saved progress this is 0, which makes InitEnemyDeck use the first predefined match if
// there is one.
int WinsCount() {
    Progress::PlayerProgress* progress = Global::PlayerProgress();
    return progress ? progress->WinsCount() : 0;
}

/// The first spawn card of `unitID` in bank order; null when there is none.
const CardConfig* SpawnCardOf(int unitID) {
    for (const CardConfig& card : Global::CardsBank().Items())
        if (card.CardType() == ECardType::UnitSpawn && card.UnitID().ID() == unitID) return &card;
    return nullptr;
}

/// A predefined match's cards, in the order of its units.
std::vector<const CardConfig*> PredefinedCards(const Levels::LevelsParameters::MatchDifficultyParameters& match) {
    std::vector<const CardConfig*> cards;
    for (const Gameplay::Units::UnitID& unit : match.Units()) {
        // A unit left out also shrinks the divisor of the card level in InitEnemyDeck: with a
        // summed deck level of 12, three found cards get level 4 where four would get 3.
        if (const CardConfig* card = SpawnCardOf(unit.ID())) cards.push_back(card);
        else
            Engine::Log::Error("LevelController", fmt::format("{}: unit {} has no UnitSpawn card in CardsBank; the "
                                                              "opponent's deck goes without it",
                                                              match.MatchName(), unit.ID()));
    }
    return cards;
}

/// Up to GeneratedDeckSize spawn cards of the arena's pool, in an order drawn by one random key per card.
std::vector<const CardConfig*> GeneratedCards(const Levels::LevelConfig& arena) {
    struct Keyed {
        float key;
        const CardConfig* card;
    };
    std::vector<Keyed> pool;
    for (const Meta::Cards::CardID& id : arena.BotAvailableCards()) {
        const CardConfig* card = id.Item();
        if (card && card->CardType() == ECardType::UnitSpawn) pool.push_back({Engine::Random::Value(), card});
    }
    // Sorting by random keys shuffles the pool, and equal keys keep pool order. From a pool of
    // six, the four cards with the smallest keys make the deck; a pool of three gives a deck of
    // three.
    std::ranges::stable_sort(pool, {}, &Keyed::key);
    std::vector<const CardConfig*> cards;
    for (const Keyed& entry : pool) {
        if (static_cast<int>(cards.size()) == LevelController::GeneratedDeckSize) break;
        cards.push_back(entry.card);
    }
    return cards;
}

/// The scripted first match's opponent: the bot's name and the first avatar marked for it (-1 when none is).
Leagues::MemberInfo TutorialOpponent() {
    const Leagues::LeaguesParameters& leagues = Global::LeaguesParameters();
    Leagues::MemberInfo bot;
    const auto& avatars = leagues.Avatars();
    auto avatar = std::ranges::find_if(avatars, [](const auto& candidate) { return candidate.TutorialBot(); });
    // The distance from the start of the list is the index, so a marked avatar in third place
    // gives 2.
    bot.AvatarIndex = avatar == avatars.end() ? -1 : static_cast<int>(avatar - avatars.begin());
    bot.Name = leagues.BotName();
    bot.LeagueIndex = 1;
    bot.Points = 0;
    return bot;
}

}  // namespace

const Levels::LevelsParameters::MatchDifficultyParameters& LevelController::CurrentDifficulty() {
    // One shared default record is returned by reference whenever no multipliers are set, so
    // callers never have to handle an empty optional.
    static const Levels::LevelsParameters::MatchDifficultyParameters unscaled;
    return MatchDifficultyParameters ? *MatchDifficultyParameters : unscaled;
}

int LevelController::CurrentLevel() {
    Progress::PlayerProgress* progress = Global::PlayerProgress();
    return progress ? progress->LevelNumber() : 0;
}

int LevelController::CurrentLevelIndex() {
    int count = static_cast<int>(Arenas().size());
    // Leaves before the modulo would divide by zero. With five arenas, level 7 gives index 2, and
    // level -1 gives (-1 + 5) % 5 = 4.
    if (count == 0) return 0;
    // The stored number may be anything a saved file holds, negative included.
    return (CurrentLevel() % count + count) % count;
}

bool LevelController::LoadLevel() {
    const std::vector<Levels::LevelID>& arenas = Arenas();
    if (arenas.empty()) {
        Engine::Log::Error("LevelController", "LevelsParameters lists no levels: no arena can be loaded");
        return false;
    }
    int index = CurrentLevelIndex();
    const Levels::LevelConfig* config = arenas[index].Item();
    if (!config) {
        Engine::Log::Error("LevelController", fmt::format("Level {} is not defined in LevelsParameters.", index));
        return false;
    }
    std::shared_ptr<Engine::Template> battlefield = config->LevelTemplate().Get();
    if (!battlefield) {
        Engine::Log::Error("LevelController", fmt::format("level {} has no loadable level template ('{}')",
                                                          config->ID(), config->LevelTemplate().Path()));
        return false;
    }
    Engine::Templates::Copy(*battlefield);
    // Set only after every check has passed and the template is copied, so a failed load on a
    // fresh controller leaves it null and StartLevel refuses to run.
    currentLevelConfig = config;
    return true;
}

void LevelController::StartLevel() {
    RoundController* round = RoundController::Instance();
    // Checked before anything is shown, locked or reported, so a refused start leaves the access
    // to the arena as it was.
    if (!currentLevelConfig || !round) {
        Engine::Log::Error("LevelController", !currentLevelConfig ? "StartLevel before a level was loaded: no match starts"
                                                                  : "there is no RoundController: no match starts");
        return;
    }
    if (UI::UIController* ui = Global::UIController()) ui->ShowScreen<UI::GameplayScreen>();
    if (AudioManager* audio = Global::AudioManager()) audio->PlayGameplayMusic();
    // The entry price paid for this arena is used up by this match: the next one is paid again. (The arena before
    // it would be locked instead, letting a paid arena be replayed for ever.)
    if (Progress::PlayerProgress* progress = Global::PlayerProgress())
        progress->ArenasData().LockAccessToArena(CurrentLevel());
    System::AnalyticsSender::StartLevel(CurrentLevel());
    // Has to follow ShowScreen, because it looks up the open gameplay screen to fill the lives
    // counters.
    SetHealthForPlayers();
    if (EnemyCardsDeck.IsEmpty()) InitEnemyDeck(*currentLevelConfig);
    // Started last because the flow reads the lives at once: with both still 0,
    // FinishedRoundsCount would return twice the configured lives and the first round would be
    // taken for a later one.
    Engine::StartRoutine(*round, round->RoundFlow());
}

void LevelController::SetHealthForPlayers() {
    int lives = Global::GeneralParameters().LivesCount();
    // Only a zero is filled. With three configured lives, a side that has already lost one keeps
    // its 2 when the next round starts.
    if (PlayerLives == 0) PlayerLives = lives;
    if (EnemyLives == 0) EnemyLives = lives;
    // Must come before the counters are filled, since the opponent's name is read from EnemyInfo
    // without another check.
    if (!EnemyInfo) EnemyInfo = TutorialOpponent();
    if (Gameplay::TutorialController::IsMatchTutorialActive()) {
        if (LevelController* controller = Instance()) controller->GetEntity().Add<Gameplay::FirstMatchTutorial>();
    }
    UI::UIController* ui = Global::UIController();
    UI::GameplayScreen* screen = ui ? ui->GetScreen<UI::GameplayScreen>() : nullptr;
    // The match state above is complete by now; without a screen only the display is skipped.
    if (!screen) return;
    if (UI::LivesCounter* player = screen->PlayerLivesCounter()) {
        player->SetHealth(PlayerLives);
        if (Global::PlayerProgress()) player->SetName(Global::LeaguesManager().PlayerName());
    }
    if (UI::LivesCounter* enemy = screen->EnemyLivesCounter()) {
        enemy->SetHealth(EnemyLives);
        enemy->SetName(EnemyInfo->Name);
    }
}

void LevelController::InitEnemyDeck(const Levels::LevelConfig& arena) {
    const Levels::LevelsParameters* parameters = Levels::LevelsParameters::Instance();
    static const std::vector<Levels::LevelsParameters::MatchDifficultyParameters> noPredefined;
    const auto& predefined = parameters ? parameters->PredefinedMatches() : noPredefined;
    int wins = WinsCount();
    // With three predefined matches, 0, 1 and 2 wins pick entries 0, 1 and 2, and the third win
    // moves on to generated decks. The lower bound keeps a negative count from indexing the list.
    bool isPredefined = wins >= 0 && wins < static_cast<int>(predefined.size());
    // Multipliers already set are kept. StartLevel calls this again if the deck came out empty,
    // and the strength of the match must not change between rounds.
    if (!MatchDifficultyParameters) {
        if (isPredefined) {
            MatchDifficultyParameters = predefined[wins];
        } else {
            float difficulty = arena.Difficulty();
            // Starts from a default record so that only the multipliers differ; its unit list is
            // not used, because the deck of such a match comes from GeneratedCards.
            MatchDifficultyParameters.emplace();
            MatchDifficultyParameters->Set(difficulty, difficulty);
        }
        Engine::Log::Debug("LevelController", fmt::format("battle {}: damage x{:.2f}, health x{:.2f}", wins,
                                                          MatchDifficultyParameters->DamageMultiplier(),
                                                          MatchDifficultyParameters->HealthMultiplier()));
    }
    std::vector<const CardConfig*> cards = isPredefined ? PredefinedCards(predefined[wins]) : GeneratedCards(arena);
    Progress::PlayerProgress* progress = Global::PlayerProgress();
    int sum = progress ? progress->CardsData().GetSummaryCardsLevelInDeck() : 0;
    // The player's whole deck level is spread over the opponent's card count: a sum of 10 over
    // four cards gives 2. The test for an empty list prevents a division by zero.
    int average = cards.empty() ? 0 : sum / static_cast<int>(cards.size());
    for (const CardConfig* card : cards) {
        const Gameplay::Units::UnitConfig* unit = card->UnitID().Item();
        // std::clamp requires its lower bound not to exceed the upper one, so a missing unit or a
        // negative MaxLevel is raised to 0, and the card then gets level 0.
        int highest = unit ? std::max(unit->MaxLevel(), 0) : 0;
        EnemyCardsDeck.Set(Meta::Cards::CardID(card->ID()), std::clamp(average, 0, highest));
    }
}

std::vector<Rewards::Reward> LevelController::GetRandomRewards() const {
    if (!currentLevelConfig) return {};
    return Rewards::RandomReward::Expand(currentLevelConfig->WinRewards());
}

void LevelController::FinishLevel(bool victory) {
    const Levels::LevelConfig* arena = currentLevelConfig;
    // Without saved progress nothing is counted, yet the result is still built and shown.
    if (Progress::PlayerProgress* progress = Global::PlayerProgress()) {
        Global::LeaguesManager().CompleteLevel(victory);
        progress->ArenasData().ChangeCurrentArenaPoints(victory);
        if (victory) progress->IncrementWinsCount();
        else progress->IncrementDefeatsCount();
    }
    auto result = std::make_shared<UI::LevelCompletedScreen::Parameters>();
    result->Success = victory;
    if (arena) {
        result->Points = victory ? arena->WinPoints() : arena->DefeatPoints();
        // A defeat's one rule is drawn the way a victory's are, so a card rule still splits over cards.
        result->Rewards = victory ? GetRandomRewards() : arena->LoseReward().Draw();
    } else {
        Engine::Log::Warning("LevelController", "the match ends without a loaded level: no points or rewards");
    }
    Engine::Log::Info("LevelController",
                      fmt::format("match result: {} on level {} ({}{} arena points, {} rewards)",
                                  victory ? "victory" : "defeat", CurrentLevel(), victory ? "+" : "-", result->Points,
                                  result->Rewards.size()));
    UI::UIController* ui = Global::UIController();
    bool shown = ui && ui->ShowScreen<UI::LevelCompletedScreen>(result);
    // Runs whether or not the window opened, and before either way out, so the next match cannot
    // inherit lives, opponent or deck. The window keeps working because it shares ownership of the
    // result, which does not depend on the cleared fields.
    ClearProgress();
    if (shown) return;
    // Without the window the rewards would be lost: they are granted here and the player goes back to the lobby.
    Engine::Log::Error("LevelController", "the result window cannot be shown: the rewards are granted at once");
    if (Progress::PlayerProgress::HasInstance()) UI::LevelCompletedScreen::GrantRewards(result->Rewards);
    if (GameController* game = Global::GameController()) game->LeaveLevel();
    else Engine::Log::Error("LevelController", "there is no GameController to go back to the lobby");
}

// Every static field that describes a match must be reset here, or it leaks into the next one. The
// arena pointer is left alone, as it belongs to the controller instance.
void LevelController::ClearProgress() {
    RoundController::ClearProgress();
    MatchDifficultyParameters.reset();
    EnemyInfo.reset();
    PlayerLives = 0;
    EnemyLives = 0;
    EnemyCardsDeck.Clear();
    Gameplay::Level::ClearProgress();
}

}  // namespace Tarvolin::Flow
