/*
 * Plays one round as a chain of routines: RoundFlow puts the buildings and remembered units in
 * place, runs the card choices of both sides, starts the fight, polls each frame for a loser and
 * hands over to the round-end window. The controller and the units on the field go away with the
 * scene, so whatever the next round needs is kept in static fields and file-level variables, split
 * by side. Cards taken by either side pass through SelectCard, which acts on the field and, for
 * upgrades, on that memory too. ClearProgress has to empty all of these stores between matches.
 */
#include "game/match/RoundController.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/routines/Routines.h"
#include "engine/routines/Wait.h"
#include "engine/time/Time.h"
#include "game/combat/Building.h"
#include "game/combat/DamageableBase.h"
#include "game/combat/Unit.h"
#include "game/core/Configs/CardConfig.h"
#include "game/core/Configs/CardsBank.h"
#include "game/core/Configs/UnitsBank.h"
#include "game/core/EventBus.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"
#include "game/core/ObjectsManager.h"
#include "game/core/StaticRegistries.h"
#include "game/flow/GameController.h"
#include "game/flow/TimeController.h"
#include "game/fx/VFXSpawner.h"
#include "game/match/CardOffer.h"
#include "game/match/Level.h"
#include "game/match/LevelConfig.h"
#include "game/match/LevelController.h"
#include "game/match/TutorialController.h"
#include "game/match/TutorialParameters.h"
#include "game/match/UnitsSpawner.h"
#include "game/progress/PlayerProgress.h"
#include "game/ui/UIController.h"
#include "game/ui/battle/BuildingSelectionScreen.h"
#include "game/ui/battle/CardsScreen.h"
#include "game/ui/battle/GameplayScreen.h"
#include "game/ui/battle/RoundEndScreen.h"
#include "game/core/Configs/SoundID.h"

namespace Tarvolin::Flow {

using Gameplay::DamageableBase;
using Gameplay::EUnitTeam;
using Gameplay::Units::Unit;
using Meta::Cards::CardConfig;
using Meta::Cards::ECardType;

int RoundController::PlayerBuildingID = 0;
int RoundController::EnemyBuildingID = 0;
std::optional<EUnitTeam> RoundController::PreviousRoundLoser;
std::map<EUnitTeam, std::vector<RoundController::AppliedUpgrade>> RoundController::AppliedUpgrades;

namespace {
// At program start: the fields are defined in this file, so any program that uses one links this registration.
const bool roundControllerRegistered = (StaticRegistries::Add(&RoundController::ClearProgress), true);

// Kept outside the controller because a scene reload destroys the controller between rounds, while
// these lists must carry each side's army over. MemoryOf picks the list for a side.
std::vector<RoundController::SpawnedUnit> playerSpawnedUnits;
std::vector<RoundController::SpawnedUnit> enemySpawnedUnits;
int playerDoublersCount = 0;
int enemyDoublersCount = 0;
// Card identifiers in the order they were taken; a card taken twice appears twice.
std::vector<int> playerTakenCards;
std::vector<int> enemyTakenCards;

constexpr float BuildingsSettleSeconds = 0.8f;
constexpr float EnemyThinkingSeconds = 1;
constexpr float AfterComebackSeconds = 1;
constexpr float AfterFightSeconds = 2;
/// Upgrading a kind's units takes at most this long, whatever their number.
constexpr float UpgradeSecondsInAll = 1;
// Six units at this pace take 0.9 s, while a seventh would bring it to 1.05 s, past the limit for
// the whole group, which is why StaggerDelay is given both values.
constexpr float UpgradeDelay = 0.15f;

// Any team value other than Player is treated as the opponent wherever this helper decides the
// side.
bool IsPlayer(EUnitTeam team) { return team == EUnitTeam::Player; }
const char* SideName(EUnitTeam team) { return IsPlayer(team) ? "player" : "opponent"; }

std::vector<RoundController::SpawnedUnit>& MemoryOf(EUnitTeam team) {
    return IsPlayer(team) ? playerSpawnedUnits : enemySpawnedUnits;
}

/// The live, not yet dead units of a side, in registry order.
std::vector<Engine::Ref<Unit>> UnitsOf(EUnitTeam team, int unitID = 0) {
    std::vector<Engine::Ref<Unit>> units;
    // The registry also holds building pieces. The cast drops everything that is not a Unit, and a
    // null entry casts to null and falls out the same way.
    for (const Engine::Ref<DamageableBase>& entry : ObjectsManager<DamageableBase>::GetList()) {
        auto* unit = dynamic_cast<Unit*>(entry.Get());
        if (!unit || unit->IsDead() || (unit->Team() == EUnitTeam::Player) != IsPlayer(team)) continue;
        // A unitID of 0 means every kind. For a particular kind, a unit without a config never
        // matches.
        if (unitID != 0 && (!unit->Config() || unit->Config()->ID() != unitID)) continue;
        units.emplace_back(unit);
    }
    return units;
}

/// Health left on a side: its units and its building's pieces.
float HealthOf(EUnitTeam team) {
    float health = 0;
    // Unlike UnitsOf, this keeps building pieces in and compares the team exactly.
    for (const Engine::Ref<DamageableBase>& entry : ObjectsManager<DamageableBase>::GetList())
        if (entry && !entry->IsDead() && entry->Team() == team) health += entry->CurrentHealth();
    return health;
}

/// Shows window T; null, logged, when it cannot be shown.
template <typename T>
T* Show() {
    // A null result tells the caller to skip its wait for the window to close, so a missing window
    // never holds up the round.
    UI::UIController* ui = Global::UIController();
    T* screen = ui ? ui->ShowScreen<T>() : nullptr;
    if (!screen)
        Engine::Log::Warning("RoundController", fmt::format("the {} cannot be shown; the round goes on without it",
                                                            T::ClassName));
    return screen;
}

using GameAssets::Scripts::Common::TutorialParameters;

/// The scripted offer of regular choice `selectionIndex` while the first-match tutorial is active; null otherwise,
/// and null, with the authoring error logged, when the tutorial has no usable offer for it: that choice then
/// follows the normal rules instead of leaving the player without the card its hint waits for.
const TutorialParameters::CardsSelectOptions* TutorialOffer(int selectionIndex) {
    if (!Gameplay::TutorialController::IsMatchTutorialActive()) return nullptr;
    const TutorialParameters* parameters = TutorialParameters::Instance();
    if (!parameters) return nullptr;  // the missing asset is logged where it is loaded
    std::string problem;
    const TutorialParameters::CardsSelectOptions* offer = parameters->ScriptedOffer(selectionIndex, &problem);
    if (!offer) Engine::Log::Error("RoundController", problem + ": this choice follows the normal rules");
    return offer;
}

/// The scripted offer's cards in their authored order; an identifier CardsBank lacks is logged and left out.
std::vector<const CardConfig*> ScriptedCards(const TutorialParameters::CardsSelectOptions& offer) {
    // The result can be shorter than the authored offer. If it ends up empty, PlayerCardSelection
    // skips the choice and does not draw a normal offer in its place.
    std::vector<const CardConfig*> cards;
    for (const Meta::Cards::CardID& id : offer.PlayerCards()) {
        if (const CardConfig* card = id.Item()) cards.push_back(card);
        else
            Engine::Log::Error("RoundController", fmt::format("TutorialParameters: {} offers card {}, which CardsBank "
                                                              "lacks; it is left out",
                                                              offer.RoundName(), id.ID()));
    }
    return cards;
}

/// The card the opponent takes in regular choice `selectionIndex` while the first-match tutorial is active; null
/// when the choice is not scripted (its offer's problem was logged with the player's choice) or names a card
/// CardsBank lacks (logged), so the opponent picks by the normal rules.
const CardConfig* ScriptedEnemyCard(int selectionIndex) {
    if (!Gameplay::TutorialController::IsMatchTutorialActive()) return nullptr;
    const TutorialParameters* parameters = TutorialParameters::Instance();
    // Asks for no problem text, because TutorialOffer already logs it for the same choice and the
    // error would otherwise appear twice.
    const TutorialParameters::CardsSelectOptions* offer = parameters ? parameters->ScriptedOffer(selectionIndex) : nullptr;
    if (!offer) return nullptr;
    const CardConfig* card = offer->EnemyCard().Item();
    if (!card)
        Engine::Log::Error("RoundController", fmt::format("TutorialParameters: {} gives the opponent card {}, which "
                                                          "CardsBank lacks; it picks by the normal rules",
                                                          offer->RoundName(), offer->EnemyCard().ID()));
    return card;
}

// Serves as the condition for Engine::While. Without a UI controller it is false, so a wait ends
// at once instead of lasting for ever.
template <typename T>
bool IsOpen() {
    UI::UIController* ui = Global::UIController();
    return ui && ui->GetScreen<T>();
}

}  // namespace

// Empties the file-level stores together with the static fields. A new piece of per-match memory
// has to be added here as well. The table of upgrade limits stays, since it belongs to the
// controller instance and describes the unit kinds, not the match.
void RoundController::ClearProgress() {
    playerSpawnedUnits.clear();
    enemySpawnedUnits.clear();
    AppliedUpgrades.clear();
    PlayerBuildingID = 0;
    EnemyBuildingID = 0;
    playerDoublersCount = 0;
    enemyDoublersCount = 0;
    playerTakenCards.clear();
    enemyTakenCards.clear();
    // A loser left over from the previous match would open the next match's first round with a
    // comeback choice.
    PreviousRoundLoser.reset();
}

// Builds the table of upgrade limits by reading the Unit on each kind's template, so card offers
// and upgrades can look a limit up without opening templates again. A kind whose template has no
// Unit gets no entry, and MaxUpgradeLevel then answers -1 for it.
void RoundController::OnFirstFrame() {
    for (const Gameplay::Units::UnitConfig& kind : Global::UnitsBank().Items()) {
        std::shared_ptr<Engine::Template> authored = kind.Template().Get();
        std::unique_ptr<Unit> unit = authored ? authored->Peek<Unit>() : nullptr;
        if (!unit) {
            Engine::Log::Error("RoundController", fmt::format("unit {} has no template with a Unit on its root: its "
                                                              "upgrade cards are never offered",
                                                              kind.ID()));
            continue;
        }
        // A duplicated identifier is reported when the bank is read; the first item wins, as in every lookup.
        maxUpgradeLevels.emplace(kind.ID(), unit->GetMaxUpgradeLevel());
    }
}

int RoundController::MaxUpgradeLevel(int unitID) const {
    auto found = maxUpgradeLevels.find(unitID);
    // With -1 as the limit, UpgradeUnits finds every unit of level -1 or higher already at its
    // highest level and leaves it alone.
    return found == maxUpgradeLevels.end() ? -1 : found->second;
}

int RoundController::FinishedRoundsCount() {
    // Each finished round costs exactly one side one life. With three lives each, a player on 2
    // and an opponent on 1 give 6 - 2 - 1 = 3 finished rounds. The result means something only
    // once SetHealthForPlayers has set the lives.
    return 2 * Global::GeneralParameters().LivesCount() - LevelController::PlayerLives - LevelController::EnemyLives;
}

// --- the round -------------------------------------------------------------------------------------------------

Engine::Routine RoundController::RoundFlow() {
    // Taken once at the start, because EndRound lowers a side's lives further down and the count
    // would then be one higher.
    int finished = FinishedRoundsCount();
    Gameplay::Level* level = Gameplay::Level::Instance();
    // Buildings are chosen only in the first round; in later ones the reloaded scene gets them
    // back here, before the remembered units are placed.
    if (finished > 0 && level) {
        level->CreateBuilding(EUnitTeam::Player, false);
        level->CreateBuilding(EUnitTeam::Enemy, false);
    }
    co_await Engine::WaitSeconds(BuildingsSettleSeconds);

    // The two selections run one after the other, so the opponent starts to choose only after the
    // player's window has closed.
    if (finished == 0) {
        co_await PlayerBuildingSelection();
        co_await EnemyBuildingSelection();
    } else if (!playerSpawnedUnits.empty() || !enemySpawnedUnits.empty()) {
        // Either side's memory is enough: a side that gained nothing must still face the other's army.
        if (Gameplay::UnitsSpawner* spawner = Gameplay::UnitsSpawner::Instance())
            co_await Engine::StartRoutine(*spawner, spawner->RespawnUnits());
        else
            Engine::Log::Error("RoundController", "there is no UnitsSpawner: the remembered units are not placed");
    }

    // Comes after the respawn has finished, because an upgrade card acts on the units standing on
    // the field at that moment.
    co_await CardsSelection();

    UI::UIController* ui = Global::UIController();
    if (auto* screen = ui ? ui->GetScreen<UI::GameplayScreen>() : nullptr)
        co_await Engine::StartRoutine(*screen, screen->StartCountdown());
    else
        Engine::Log::Warning("RoundController", "there is no GameplayScreen: the fight starts without a countdown");

    StartFight();
    // Started without being awaited, so it runs beside the loop below. The handle is kept to stop
    // it when the fight ends.
    roundDurationRoutine = Engine::StartRoutine(*this, RoundDurationCountdown());

    double fightStart = Engine::Time::TimeSinceStart();
    std::optional<EUnitTeam> loser;
    while (!(loser = FightLoser(Engine::Time::TimeSinceStart() - fightStart))) co_await Engine::NextFrame();

    // Both this and the reset after it are needed: stopping the routine prevents a speed-up that
    // is still to come, and the reset undoes one that has already happened.
    Engine::StopRoutine(roundDurationRoutine);
    System::TimeController::ChangeTimeScale(1);
    EventBus::GameFinished.Raise();
    // Must precede the round-end window and its fallback, since the lives and the loser set here
    // decide whether the match goes on.
    EndRound(*loser);

    co_await Engine::WaitSeconds(AfterFightSeconds);
    // Looked up again because many frames have passed since the pointer was last fetched.
    ui = Global::UIController();
    if (ui) ui->HideScreen<UI::GameplayScreen>();
    if (!Show<UI::RoundEndScreen>()) ProceedWithoutRoundEndWindow();
}

std::optional<EUnitTeam> RoundController::FightLoser(double fightSeconds) {
    // Running out of units decides the round first; time and health count only while both sides
    // still have a living unit.
    bool playerHasUnits = !UnitsOf(EUnitTeam::Player).empty();
    bool enemyHasUnits = !UnitsOf(EUnitTeam::Enemy).empty();
    // Both out in the same frame: the opponent loses.
    if (!enemyHasUnits) return EUnitTeam::Enemy;
    if (!playerHasUnits) return EUnitTeam::Player;
    float limit = Global::GeneralParameters().MaxFightDuration();
    // The fight goes on while the limit has not been reached. At exactly the limit it is already
    // decided by health.
    if (fightSeconds < limit) return std::nullopt;
    float playerHealth = HealthOf(EUnitTeam::Player);
    float enemyHealth = HealthOf(EUnitTeam::Enemy);
    // A player with 120 health against 150 loses the round. Equal health counts against the
    // opponent, in line with the rule for both sides running out of units together.
    EUnitTeam loser = playerHealth < enemyHealth ? EUnitTeam::Player : EUnitTeam::Enemy;
    Engine::Log::Info("RoundController",
                      fmt::format("the fight has not ended after {} s: the {} loses the round with less health left "
                                  "(player {:.0f}, opponent {:.0f})",
                                  limit, SideName(loser), playerHealth, enemyHealth));
    return loser;
}

void RoundController::EndRound(EUnitTeam loser) {
    PreviousRoundLoser = loser;
    // A reference, so the line below writes straight into the static counter that survives the
    // reload.
    int& lives = IsPlayer(loser) ? LevelController::PlayerLives : LevelController::EnemyLives;
    // Stops at 0, which keeps a negative count out of FinishedRoundsCount.
    lives = std::max(lives - 1, 0);
    // Only a round won by the player gets the effect below; the lives are already counted for both
    // outcomes.
    if (IsPlayer(loser)) return;
    Engine::Camera* camera = Engine::Camera::Main();
    const Engine::Template* effect = Global::GeneralParameters().RoundWinVFXTemplate().Get().get();
    // The effect sits at the middle of the view on the near plane: 1920 by 1080 pixels give the
    // screen point (960, 540).
    if (camera && effect)
        Utilities::VFXSpawner::SpawnVFXAtPosition(
            effect,
            camera->ScreenToWorldPoint({camera->PixelWidth() / 2, camera->PixelHeight() / 2, camera->NearClip()}), 0);
}

void RoundController::ProceedWithoutRoundEndWindow() {
    // Only the last loser's lives need checking, as the other side's did not change in this round.
    bool matchOver = PreviousRoundLoser && (IsPlayer(*PreviousRoundLoser) ? LevelController::PlayerLives
                                                                          : LevelController::EnemyLives) <= 0;
    if (matchOver) {
        if (LevelController* controller = LevelController::Instance())
            controller->FinishLevel(*PreviousRoundLoser == EUnitTeam::Enemy);
        else
            LevelController::ClearProgress();
        return;
    }
    // The next round is a fresh load of the scene; the static memory is what links it to this one.
    if (GameController* game = Global::GameController()) game->LoadGameplayScene(nullptr);
    else Engine::Log::Error("RoundController", "there is no GameController to load the next round");
}

Engine::Routine RoundController::PlayerBuildingSelection() {
    // Returns without waiting when the window is unavailable, and the flow moves on to the
    // opponent's choice.
    if (!Show<UI::BuildingSelectionScreen>()) co_return;
    co_await Engine::While(&IsOpen<UI::BuildingSelectionScreen>);
}

Engine::Routine RoundController::EnemyBuildingSelection() {
    co_await Engine::WaitSeconds(EnemyThinkingSeconds);
    LevelController* controller = LevelController::Instance();
    const Levels::LevelConfig* arena = controller ? controller->CurrentLevelConfig() : nullptr;
    // Stays null outside the first-match tutorial, so the single pointer also tells whether the
    // choice is scripted.
    const TutorialParameters* tutorial =
        Gameplay::TutorialController::IsMatchTutorialActive() ? TutorialParameters::Instance() : nullptr;
    if (tutorial && !tutorial->EnemyBuilding().Item())
        Engine::Log::Error("RoundController", fmt::format("TutorialParameters: the opponent's building {} is not in "
                                                          "BuildingsBank; it picks one of the arena's",
                                                          tutorial->EnemyBuilding().ID()));
    // Tries the scripted building first, then a random one of the arena's, and otherwise leaves
    // the opponent without any. The pauses before and after are the same in all three cases.
    if (tutorial && tutorial->EnemyBuilding().Item()) {
        SetBuildingID(EUnitTeam::Enemy, tutorial->EnemyBuilding().ID());
    } else if (!arena || arena->AvailableBuildings().empty()) {
        Engine::Log::Error("RoundController", "the arena offers no buildings: the opponent gets none");
    } else {
        const auto& buildings = arena->AvailableBuildings();
        // Passing the size as the upper bound relies on Range leaving it out: with three buildings
        // the index has to be 0, 1 or 2.
        SetBuildingID(EUnitTeam::Enemy, buildings[Engine::Random::Range(0, static_cast<int>(buildings.size()))].ID());
    }
    co_await Engine::WaitSeconds(EnemyThinkingSeconds);
}

void RoundController::SetBuildingID(EUnitTeam team, int buildingID) {
    (IsPlayer(team) ? PlayerBuildingID : EnemyBuildingID) = buildingID;
    // CreateBuilding is given the team but not the identifier, so the identifier is stored first.
    // The stored value also stays available to the following rounds.
    if (Gameplay::Level* level = Gameplay::Level::Instance()) level->CreateBuilding(team, true);
    else Engine::Log::Error("RoundController", "there is no Level to place the building on");
}

void RoundController::StartFight() {
    // Listeners of GameStarted run before any unit is activated.
    EventBus::GameStarted.Raise();
    for (EUnitTeam team : {EUnitTeam::Player, EUnitTeam::Enemy})
        for (const Engine::Ref<Unit>& unit : UnitsOf(team))
            if (unit) unit->Activate();
}

Engine::Routine RoundController::RoundDurationCountdown() {
    const GeneralParameters& parameters = Global::GeneralParameters();
    // Only speeds a long fight up and never ends it; the time limit is applied by FightLoser. If
    // the fight is over sooner, RoundFlow stops this routine during the wait.
    co_await Engine::WaitSeconds(static_cast<float>(parameters.RoundDurationToScaleTime()));
    System::TimeController::ChangeTimeScale(parameters.RoundIncreasedTimeScale());
}

// --- memory ----------------------------------------------------------------------------------------------------

void RoundController::AddUnit(EUnitTeam team, int unitID, int upgradeLevel, Engine::Vector3 position) {
    // One record per unit and not per kind, so two units of the same kind keep their own level and
    // position.
    MemoryOf(team).push_back({unitID, upgradeLevel, position});
}

const std::vector<RoundController::SpawnedUnit>& RoundController::GetSpawnedUnits(EUnitTeam team) {
    // Refers to the live list, so a later AddUnit for that side can invalidate iterators and
    // element references taken from it.
    return MemoryOf(team);
}

void RoundController::AddAppliedUpgrade(EUnitTeam team, int unitID) {
    // Indexing creates the side's list on its first upgrade. Mapping every other team to Enemy
    // keeps the map to two keys, the same ones the lookups use.
    std::vector<AppliedUpgrade>& applied = AppliedUpgrades[IsPlayer(team) ? EUnitTeam::Player : EUnitTeam::Enemy];
    auto entry = std::ranges::find(applied, unitID, &AppliedUpgrade::UnitID);
    // A kind has a single entry: its first upgrade adds it with a count of 1, and the second
    // raises that to 2.
    if (entry != applied.end()) ++entry->AppliedUpgradesCount;
    else applied.push_back({unitID, 1});
}

bool RoundController::HasUpgradeForUnit(EUnitTeam team, int unitID, int& appliedUpgradesCount) {
    // Set before the lookups so that both early returns leave -1, which cannot be confused with a
    // real count, as those start at 1.
    appliedUpgradesCount = -1;
    auto side = AppliedUpgrades.find(IsPlayer(team) ? EUnitTeam::Player : EUnitTeam::Enemy);
    if (side == AppliedUpgrades.end()) return false;
    auto entry = std::ranges::find(side->second, unitID, &AppliedUpgrade::UnitID);
    if (entry == side->second.end()) return false;
    appliedUpgradesCount = entry->AppliedUpgradesCount;
    return true;
}

// The second argument is ignored: doublers are counted per side, whatever kind of unit they
// double.
void RoundController::IncrementUnitsDoublerCount(EUnitTeam team, int) {
    ++(IsPlayer(team) ? playerDoublersCount : enemyDoublersCount);
}

int RoundController::DoublersCount(EUnitTeam team) { return IsPlayer(team) ? playerDoublersCount : enemyDoublersCount; }

// --- the choices -----------------------------------------------------------------------------------------------

Engine::Routine RoundController::CardsSelection() {
    // The loser of the last round gets one extra choice ahead of the regular ones. With three
    // regular selections that side chooses four times and the other side three. In the first round
    // there is no loser, so the block is skipped.
    if (PreviousRoundLoser) {
        if (IsPlayer(*PreviousRoundLoser)) {
            co_await PlayerCardSelection(true);
            co_await Engine::WaitSeconds(AfterComebackSeconds);
        } else {
            co_await EnemyCardSelection();
        }
    }
    for (int i = 0; i < Global::GeneralParameters().SelectionsCount(); ++i) {
        // Both selection routines read this member to find their scripted offer, so it has to be
        // set before either of them starts.
        selectionIndex = i;
        co_await PlayerCardSelection(false);
        co_await EnemyCardSelection();
    }
}

Engine::Routine RoundController::PlayerCardSelection(bool comebackBonus) {
    // The comeback choice is never scripted: the tutorial's first round has no previous loser.
    const TutorialParameters::CardsSelectOptions* scripted = comebackBonus ? nullptr : TutorialOffer(selectionIndex);
    std::vector<const CardConfig*> offer = scripted ? ScriptedCards(*scripted) : GetCardsToSelect(EUnitTeam::Player);
    // Returns before the window opens, because the wait below lasts until the window is closed and
    // there would be nothing to pick in it.
    if (offer.empty()) {
        Engine::Log::Info("RoundController", "the player has no card to choose from: this choice is skipped");
        co_return;
    }
    auto* screen = Show<Gameplay::Cards::CardsScreen>();
    if (!screen) co_return;
    if (comebackBonus) screen->ShowComebackBonus();
    screen->FillCards(offer);
    // The offer list lives in this routine's frame, so it stays valid for as long as the window is
    // open.
    co_await Engine::While(&IsOpen<Gameplay::Cards::CardsScreen>);
}

Engine::Routine RoundController::EnemyCardSelection() {
    co_await Engine::WaitSeconds(EnemyThinkingSeconds);
    // A scripted card is taken as it is, without the eligibility filter. Null leads to the normal
    // random draw.
    const CardConfig* card = ScriptedEnemyCard(selectionIndex);
    if (!card) {
        std::vector<const CardConfig*> offer = GetCardsToSelect(EUnitTeam::Enemy);
        if (offer.empty()) {
            Engine::Log::Info("RoundController", "the opponent has no card to choose from: this choice is skipped");
        } else {
            card = offer[Engine::Random::Range(0, static_cast<int>(offer.size()))];
            Engine::Log::Info("RoundController", fmt::format("Enemy selected card: {} ({})", card->Name(), card->ID()));
        }
    }
    // With no card nothing is recorded or applied, but the pause after it still runs, so the pace
    // of the choices stays the same.
    if (card) SelectCard(*card, EUnitTeam::Enemy);
    co_await Engine::WaitSeconds(EnemyThinkingSeconds);
}

std::vector<const CardConfig*> RoundController::GetCardsToSelect(EUnitTeam team) const {
    const Meta::Cards::CardsBank& bank = Global::CardsBank();
    std::vector<const CardConfig*> candidates;
    if (IsPlayer(team)) {
        if (Progress::PlayerProgress* progress = Global::PlayerProgress())
            for (int id : progress->CardsData().Deck()) {
                if (const CardConfig* card = bank.GetItem(id)) candidates.push_back(card);
                else Engine::Log::Warning("RoundController", fmt::format("deck card {} is not in CardsBank", id));
            }
    } else {
        for (const CardsDeck::Entry& entry : LevelController::EnemyCardsDeck.Entries())
            candidates.push_back(entry.Card.Item());
    }
    // Cards marked as not selectable join the candidates of both sides, whatever their decks hold.
    // CardOffer then decides which of them suit the situation.
    for (const CardConfig& card : bank.Items())
        if (!card.Selectable()) candidates.push_back(&card);

    bool player = IsPlayer(team);
    auto applied = AppliedUpgrades.find(player ? EUnitTeam::Player : EUnitTeam::Enemy);
    // Holds pointers to the stores and no copies, so it serves only for the call below. A null
    // appliedUpgrades stands for a side that has no upgrades yet. The round is counted from 1, so
    // it is 1 while no round has finished.
    CardOffer::Situation situation{
        .memory = &MemoryOf(team),
        .appliedUpgrades = applied == AppliedUpgrades.end() ? nullptr : &applied->second,
        .buildingLevel = Gameplay::Level::GetBuildingLevel(team),
        .doublersTaken = DoublersCount(team),
        .round = FinishedRoundsCount() + 1,
        .maxUpgradeLevels = &maxUpgradeLevels,
    };
    const GeneralParameters& parameters = Global::GeneralParameters();
    // Unusable cards are removed before the draw, so they cannot take up places in the offer.
    return CardOffer::Draw(CardOffer::Eligible(std::move(candidates), situation, parameters),
                           parameters.CardsToSelectCount());
}

const std::vector<int>& RoundController::TakenCards(EUnitTeam team) {
    return IsPlayer(team) ? playerTakenCards : enemyTakenCards;
}

void RoundController::RecordTakenCard(const CardConfig& config, EUnitTeam team) {
    (IsPlayer(team) ? playerTakenCards : enemyTakenCards).push_back(config.ID());
}

void RoundController::SelectCard(const CardConfig& config, EUnitTeam team) {
    // Recorded before the switch, so a card counts as taken even when its effect cannot be carried
    // out below.
    RecordTakenCard(config, team);
    int kind = config.UnitID().ID();
    Gameplay::UnitsSpawner* spawner = Gameplay::UnitsSpawner::Instance();
    Gameplay::Level* level = Gameplay::Level::Instance();
    switch (config.CardType()) {
        case ECardType::UnitSpawn: {
            Gameplay::Buildings::Building* building = level ? level->GetBuilding(team) : nullptr;
            const Gameplay::Units::UnitConfig* unit = config.UnitID().Item();
            std::shared_ptr<Engine::Template> authored = unit ? unit->Template().Get() : nullptr;
            std::unique_ptr<Unit> peeked = authored ? authored->Peek<Unit>() : nullptr;
            // Everything the placement needs is checked first, so a card places either its whole
            // group or nothing.
            if (!building || !spawner || !peeked) {
                Engine::Log::Error("RoundController",
                                   fmt::format("card {} cannot place units for the {}: {}; it is skipped", config.ID(),
                                               SideName(team),
                                               !building  ? "the side has no building"
                                               : !spawner ? "there is no UnitsSpawner"
                                                          : "its unit kind has no template with a Unit"));
                return;
            }
            // One random position is drawn for the whole group, according to the kind's unit type,
            // and the units line up around it.
            Engine::Vector3 base = building->GetRandomSpawnPosition(peeked->UnitType());
            int count = config.UnitsCount();
            for (int i = 0; i < count; ++i) {
                // Centres the row on the base position: with spacing s, three units stand at -s, 0
                // and s, and two at -s/2 and s/2. A single unit stands exactly on it.
                float offset = SpawnSpacing * static_cast<float>(i) - SpawnSpacing / 2 * static_cast<float>(count - 1);
                spawner->SpawnUnitAtPosition(team, kind, base + Engine::Vector3{offset, 0, 0}, -1);
            }
            return;
        }
        case ECardType::UnitDoubler:
            // Runs on the spawner and is not awaited, so SelectCard returns while the doubling may
            // still be in progress.
            if (spawner) Engine::StartRoutine(*spawner, spawner->DoubleUnits(kind, team));
            else Engine::Log::Error("RoundController", "there is no UnitsSpawner: the doubler card does nothing");
            (void)Global::GeneralParameters().LevelUpSound().Play();
            return;
        case ECardType::ConstructionUpgrade:
            if (level) level->UpgradeBuilding(team);
            else Engine::Log::Error("RoundController", "there is no Level: the building upgrade does nothing");
            (void)Global::GeneralParameters().UpgradeTowerSound().Play();
            return;
        case ECardType::UnitUpgrade:
            // Counts once per card, not per unit, and also when the side has no living unit of the
            // kind.
            AddAppliedUpgrade(team, kind);
            // The list of living units is fixed here, so a unit that appears while the routine
            // runs is not upgraded on the field by this card.
            Engine::StartRoutine(*this, UpgradeUnits(team, kind, UnitsOf(team, kind)));
            (void)Global::GeneralParameters().LevelUpSound().Play();
            return;
    }
    // Each case above returns, so only a card type outside the four handled ones gets here.
    throw std::out_of_range(fmt::format("config: card {} has the unknown type {}", config.ID(),
                                        static_cast<int>(config.CardType())));
}

// The list is taken by value because the routine continues after SelectCard has returned; a
// reference to the caller's temporary would dangle.
Engine::Routine RoundController::UpgradeUnits(EUnitTeam team, int unitID, std::vector<Engine::Ref<Unit>> units) {
    float delay = Gameplay::UnitsSpawner::StaggerDelay(UpgradeDelay, UpgradeSecondsInAll, units.size());
    double start = Engine::Time::TimeSinceStart();
    int highest = MaxUpgradeLevel(unitID);
    bool beyondTable = false;
    for (size_t i = 0; i < units.size(); ++i) {
        const Engine::Ref<Unit>& unit = units[i];
        if (!unit) continue;  // destroyed while the earlier ones were upgraded
        // With a highest level of 3, a unit at 2 moves up to 3, and one already at 3 stays and
        // only triggers the warning at the end.
        if (unit->UpgradeLevel() >= highest) {
            beyondTable = true;
        } else {
            unit->Upgrade();
        }
        // Each wait is given the common start time and the unit's ordinal, so its target does not
        // shift when an earlier unit was late.
        co_await Gameplay::UnitsSpawner::UntilStaggered(start, delay, i + 1);
    }
    // Living units and remembered records are separate, so the records are raised too; otherwise
    // the next round would bring the units back at their old level. Records of units no longer
    // alive are included.
    for (SpawnedUnit& record : MemoryOf(team)) {
        if (record.UnitID != unitID) continue;
        if (record.UpgradeLevel >= highest) beyondTable = true;
        else ++record.UpgradeLevel;
    }
    // Logged once per card, however many units or records were already at the limit.
    if (beyondTable)
        Engine::Log::Warning("RoundController", fmt::format("unit {} of the {} has no upgrade level above {}: the "
                                                            "units already there keep it",
                                                            unitID, SideName(team), highest));
}

}  // namespace Tarvolin::Flow
