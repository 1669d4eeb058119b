#pragma once
// Everything the player owns or has reached, in one document saved whole. A change only marks the document
// changed; the end of the frame hands the whole text to a background writer, so a frame never waits for the disk
// and all the changes one operation makes within a frame are stored together.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/BackgroundPreferenceWriter.h"
#include "game/progress/ArenasManager.h"
#include "game/progress/CardsManager.h"
#include "game/progress/ChestsManager.h"
#include "game/progress/CurrencyManager.h"
#include "game/progress/LeaguesData.h"
#include "game/progress/PurchasedNodeData.h"
#include "game/progress/RewardsManager.h"

namespace Tarvolin::Progress {

/// The saved document: compact JSON under PrefsKey in the preference store, its keys in the declaration order of
/// the fields below (and of the records they own). It owns its records for the whole run; others may keep
/// references to them, which stay valid until ClearInstance. Every mutator, its records' included, marks the
/// document changed; the loaded document saves its changes at the end of every frame (Engine::EFrameStage::
/// EndOfFrame), and Flush stores them durably at once. Nothing is saved while saving is disabled for the run (see
/// IsSavingDisabled). Main thread only.
class PlayerProgress {
public:
    static constexpr std::string_view PrefsKey = "Tarvolin_PlayerProgress";

    /// The loaded document. Load must have run (asserted).
    [[nodiscard]] static PlayerProgress& Instance();
    [[nodiscard]] static bool HasInstance();
    /// Stores the loaded document's pending changes (a failure is logged), then drops it (tests, restarts) and lets
    /// saving work again: references to it and its records dangle afterwards.
    static void ClearInstance();

    /// Drops the loaded document as ClearInstance does, so the text read is the one it last wrote, readies the
    /// preference store, then reads the stored document into Instance and initialises it. No text, or empty text,
    /// starts a new document. Text that yields no document (not JSON, not an object, nested too deep) is kept under
    /// "<PrefsKey>.corrupt-<yyyyMMdd-HHmmss>" (with "-2", "-3", ... added while that key is taken) with an error
    /// naming that key, then a new document replaces it.
    /// Text longer than SavedDocument::MaxTextBytes is not read: it is moved whole to such a key.
    /// A stored document that cannot be read at all (an I/O or permission error, not a regular file, too long and
    /// impossible to move), or a data folder that cannot be written, disables saving for the run: the game plays on
    /// a new document and the stored one is left exactly as it is.
    /// A value of the wrong type keeps its default with a warning naming the field; unknown keys are dropped.
    static void Load();
    /// A new document as Instance, with sound on and vibration off, saved at once (unless saving is disabled).
    static void CreatePlayerProgress();
    /// True from a Load that could not read the stored document or cannot write the data folder, until
    /// ClearInstance: no save is made, so nothing replaces what could not be read.
    [[nodiscard]] static bool IsSavingDisabled();
    /// Why saving is disabled, naming what failed and where; empty while saving works.
    [[nodiscard]] static const std::string& SavingDisabledReason();

    /// All numbers 0, all flags false (sound included: a document without that key reads as sound off), the
    /// string and every list empty. Saves into the preference store current now, which must outlive it.
    PlayerProgress();
    /// Stores what is pending first (a value that cannot be written is logged as lost).
    ~PlayerProgress();
    PlayerProgress(const PlayerProgress&) = delete;
    PlayerProgress& operator=(const PlayerProgress&) = delete;

    /// Applies the vibration setting to Engine::Haptics and gives the player the first arena if none. A stored
    /// counter that indexes an authored table (collected cards, chests received, wins) and is negative reads as 0,
    /// with a warning. Does not save.
    void Initialize();
    /// Marks the document changed, to be saved at the end of the frame; costs no serialisation. Records call it.
    void MarkChanged() { changed = true; }
    [[nodiscard]] bool HasUnsavedChanges() const { return changed; }
    /// Saves when the document changed since its last save. The frame loop calls it for the loaded document at the
    /// end of every frame; any other document saves its changes at Flush or when destroyed.
    void SaveChanges();
    /// Hands the whole document to the background writer under PrefsKey now, changed or not; it replaces the
    /// previous text shortly after (or at Flush). This is the one place a save is issued;
    /// it does nothing while saving is disabled.
    void Save();
    /// Saves pending changes and waits until the newest document is durably stored (exit; a purchase before its
    /// confirmation). False, with the error logged, when it could not be written.
    [[nodiscard]] bool Flush();
    /// The document's text as Save writes it.
    [[nodiscard]] std::string ToDocumentText() const;
    /// Sound on, vibration off; marks the document changed.
    void SetDefaultValues();

    [[nodiscard]] bool IsSoundsEnabled() const { return isSoundsEnabled; }
    [[nodiscard]] bool IsVibrationEnabled() const { return isVibrationEnabled; }
    /// 0-based index of the arena selected in the lobby.
    [[nodiscard]] int LevelNumber() const { return levelNumber; }
    [[nodiscard]] int CompletedLevelsCount() const { return completedLevelsCount; }
    [[nodiscard]] Currencies::CurrencyManager& CurrenciesData() { return currenciesData; }
    [[nodiscard]] int TutorialStep() const { return tutorialStep; }
    [[nodiscard]] bool WeaponsSelected() const { return weaponsSelected; }
    [[nodiscard]] bool WeaponSold() const { return weaponSold; }
    /// Bought main-tree talents, in purchase order.
    [[nodiscard]] const std::vector<Talents::PurchasedNodeData>& PurchasedTalents() const { return purchasedTalents; }
    /// Secondary-tree nodes 0 .. count - 1 are bought.
    [[nodiscard]] int PurchasedSecondaryTalentsCount() const { return purchasedSecondaryTalentsCount; }
    [[nodiscard]] int DestroyedMilestonesCount() const { return destroyedMilestonesCount; }
    [[nodiscard]] Rewards::RewardsManager& RewardsData() { return rewardsData; }
    [[nodiscard]] bool IsMatchTutorialComplete() const { return isMatchTutorialComplete; }
    [[nodiscard]] bool IsEnergyTutorialComplete() const { return isEnergyTutorialComplete; }
    [[nodiscard]] bool IsCardsTutorialComplete() const { return isCardsTutorialComplete; }
    [[nodiscard]] Meta::Cards::CardsManager& CardsData() { return cardsData; }
    /// Card grants counted so far (one per card reward or random card, whatever the copies).
    [[nodiscard]] int CollectedCardsCount() const { return collectedCardsCount; }
    [[nodiscard]] const std::string& LastSpinTime() const { return lastSpinTime; }
    [[nodiscard]] int MaxCurrencyPerRound() const { return maxCurrencyPerRound; }
    [[nodiscard]] Leagues::LeaguesData& LeaguesData() { return leaguesData; }
    [[nodiscard]] Meta::Chests::ChestsManager& ChestsData() { return chestsData; }
    [[nodiscard]] int WinsCount() const { return winsCount; }
    [[nodiscard]] int DefeatsCount() const { return defeatsCount; }
    [[nodiscard]] Meta::Arenas::ArenasManager& ArenasData() { return arenasManager; }

    void SetSoundEnabled(bool value);
    /// Also switches Engine::Haptics on or off.
    void SetVibrationEnabled(bool value);
    void SetLevelNumber(int value);
    void CompleteLevel();
    void SetCompletedLevelsCount(int value);
    void CompleteTutorialStep();
    void ToggleWeaponsSelected(bool selected);
    void SellWeapon();
    void PurchaseNewSecondaryTalent();
    void AddPurchasedTalent(Talents::PurchasedNodeData nodeData);
    void IncrementsDestroyedMilestonesCount();
    /// Counts a milestone and, when some reward has an amount above 0, queues `rewards` as one batch to receive.
    void IncrementsDestroyedMilestonesCount(std::span<const Rewards::Reward> rewards);
    /// Drops the oldest batch of rewards waiting to be received; does nothing (and marks nothing) when none waits.
    void DecrementChestsCount();
    /// Gives the oldest waiting batch and drops it from the queue as one change, stored durably before it returns.
    /// False when none waits.
    bool ReceiveOldestRewards();
    void CompleteMatchTutorial();
    void CompleteEnergyTutorial();
    void CompleteCardsTutorial();
    void IncrementCollectedCardsCount(int amount);
    void IncrementWinsCount();
    void IncrementDefeatsCount();
    void SetLastSpinTimeString(std::string value);
    void SetMaxCurrencyPerRound(int value);
    /// Logs "Clear progress?" and changes nothing.
    void ClearLevelProgress();
    /// Whether the app-store payment `transactionId` has been granted (GrantPurchase).
    [[nodiscard]] bool IsPurchaseGranted(std::string_view transactionId) const;
    /// Gives `rewards` and records `transactionId` as granted in one change, then stores it durably (Flush). The
    /// store may deliver a payment again until it is confirmed, so only a true return makes confirming it safe;
    /// on false the payment is left open and its next delivery finds it granted or not, as the disk says.
    [[nodiscard]] bool GrantPurchase(std::string transactionId, std::span<const Rewards::Reward> rewards);

    void Reflect(Engine::Fields& fields);

private:
    // Not part of the document: the fields Reflect lists start below.
    bool changed = false;
    std::unique_ptr<Engine::BackgroundPreferenceWriter> writer;

    bool isSoundsEnabled = false;
    bool isVibrationEnabled = false;
    int levelNumber = 0;
    int completedLevelsCount = 0;
    Currencies::CurrencyManager currenciesData{*this};
    int tutorialStep = 0;
    bool weaponsSelected = false;
    bool weaponSold = false;
    std::vector<Talents::PurchasedNodeData> purchasedTalents;
    int purchasedSecondaryTalentsCount = 0;
    int destroyedMilestonesCount = 0;
    Rewards::RewardsManager rewardsData;
    bool isMatchTutorialComplete = false;
    bool isEnergyTutorialComplete = false;
    bool isCardsTutorialComplete = false;
    Meta::Cards::CardsManager cardsData{*this};
    int collectedCardsCount = 0;
    std::string lastSpinTime;
    int maxCurrencyPerRound = 0;
    Leagues::LeaguesData leaguesData{*this};
    Meta::Chests::ChestsManager chestsData{*this};
    int winsCount = 0;
    int defeatsCount = 0;
    Meta::Arenas::ArenasManager arenasManager{*this};
    /// App-store transaction ids already granted, oldest first. Kept for good: a few bytes per real-money purchase.
    std::vector<std::string> grantedPurchases;
};

}  // namespace Tarvolin::Progress
