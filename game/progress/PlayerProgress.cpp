/*
 * Keeps the player's whole progress as one document, read by Load and written back as text.
 * Setters change a field and mark the document; a hook at the end of the frame turns the marks of
 * that frame into a single write, and Flush is for changes that must be on disk before going on.
 * One reason string, when not empty, turns every save of the run off. Load picks between reading
 * the stored text, setting it aside and starting afresh, and it protects text it could not read
 * from being overwritten.
 */
#include "game/progress/PlayerProgress.h"

#include <fmt/format.h>

#include <algorithm>
#include <cassert>
#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/time/FrameLoop.h"
#include "game/core/StaticRegistries.h"
#include "game/progress/RewardExtensions.h"
#include "game/progress/SavedDocument.h"

namespace Tarvolin::Progress {
namespace {
constexpr const char* playerProgressLogSource = "PlayerProgress";

std::unique_ptr<PlayerProgress>& Loaded() {
    static std::unique_ptr<PlayerProgress> instance;
    return instance;
}

int& EndOfFrameHook() {
    static int id = 0;
    return id;
}

// Set once per run by Load, cleared with the instance: the single switch every save passes through.
std::string& SavingDisabledBecause() {
    static std::string reason;
    return reason;
}

// Saves what the loaded document has pending (its destructor does), then forgets it; saving stays as it is.
void DropDocument() {
    // The hook goes first because it calls Instance(), which needs a loaded document.
    Engine::FrameLoop::RemoveHook(EndOfFrameHook());
    EndOfFrameHook() = 0;
    Loaded().reset();
}

void MakeInstance(std::unique_ptr<PlayerProgress> progress) {
    // A document that is still loaded writes its pending changes here, before the new one takes
    // its place and can save under the same key.
    DropDocument();
    StaticRegistries::Add(&PlayerProgress::ClearInstance);
    Loaded() = std::move(progress);
    // Goes through Instance() instead of capturing a pointer, so the hook holds no reference to a
    // particular document.
    EndOfFrameHook() =
        Engine::FrameLoop::AddHook(Engine::EFrameStage::EndOfFrame, [] { PlayerProgress::Instance().SaveChanges(); });
}

// A key no kept text holds yet: two unreadable texts within one second must not share one.
std::string FreeCorruptKey() {
    std::string dated = fmt::format("{}.corrupt-{}", PlayerProgress::PrefsKey,
                                    Engine::Clock::Format(Engine::Clock::Now(), "yyyyMMdd-HHmmss"));
    std::string key = dated;
    // The plain dated key is tried first, then the same key ending in -2, then -3, until one is
    // free.
    for (int copy = 2; Engine::PreferenceStore::Current().HasKey(key); ++copy) key = fmt::format("{}-{}", dated, copy);
    return key;
}

// The player's progress must never vanish silently: text we cannot read may still be repaired by hand.
void KeepUnreadableText(const std::string& text, std::string_view reason) {
    std::string key = FreeCorruptKey();
    if (Engine::PreferenceStore::Current().SetString(key, text)) {
        Engine::Log::Error(playerProgressLogSource, fmt::format("the saved progress cannot be read ({}); its text is kept under "
                                                  "\"{}\" and a new progress is started",
                                                  reason, key));
    } else {
        Engine::Log::Error(playerProgressLogSource, fmt::format("the saved progress cannot be read ({}) and could not be kept "
                                                  "under \"{}\"; a new progress is started",
                                                  reason, key));
    }
}

// Text too long to be a document is moved aside whole, never read or copied: nothing of it is lost, and the game
// saves again. False when it cannot be moved; the caller then leaves it where it is.
bool KeepOversizedText() {
    std::string key = FreeCorruptKey();
    if (!Engine::PreferenceStore::Current().MoveKey(PlayerProgress::PrefsKey, key)) return false;
    Engine::Log::Error(playerProgressLogSource, fmt::format("the saved progress is longer than the {} bytes a document may have, so "
                                              "it was not read; it is kept whole under \"{}\" and a new progress is "
                                              "started",
                                              SavedDocument::MaxTextBytes, key));
    return true;
}

// A counter that indexes an authored table cannot point before its start.
void ReadNegativeAsZero(std::string_view field, int& counter) {
    // A stored -3 becomes 0 with a warning, while 0 and 7 pass untouched. The document is not
    // marked changed, so the corrected value is stored with the next save made for another reason.
    if (counter >= 0) return;
    Engine::Log::Warning(playerProgressLogSource, fmt::format("the saved {} is {}, below 0: it is read as 0", field, counter));
    counter = 0;
}

// Null when the document's values are unusable as a whole; a field of the wrong type only keeps its default.
std::unique_ptr<PlayerProgress> ReadDocument(const std::string& text, std::string& error) {
    auto document = SavedDocument::Parse(text, error);
    if (!document) return nullptr;
    if (!document->IsObject()) {
        error = fmt::format("expected an object, got {}", document->Describe());
        return nullptr;
    }
    std::vector<std::string> wrongTypes, warnings;
    // Problems are collected in the two lists instead of being reported by the reader, so they can
    // be logged below under this source and with what happens to the field.
    Engine::FieldsContext context{
        .source = PlayerProgress::PrefsKey, .report = false, .errors = &wrongTypes, .warnings = &warnings};
    // Constructed before reading, so a field the text cannot fill keeps the value it got from
    // construction.
    auto progress = std::make_unique<PlayerProgress>();
    (void)Engine::Fields::Read(*document, *progress, context);
    for (auto& message : wrongTypes) Engine::Log::Warning(playerProgressLogSource, message + "; keeping its default value");
    for (auto& message : warnings) Engine::Log::Warning(playerProgressLogSource, message);
    return progress;
}
}  // namespace

PlayerProgress& PlayerProgress::Instance() {
    // The assert is compiled out under NDEBUG, so code that may run before Load must ask
    // HasInstance first.
    assert(Loaded() && "PlayerProgress::Instance: PlayerProgress::Load has not run");
    return *Loaded();
}

bool PlayerProgress::HasInstance() { return Loaded() != nullptr; }

void PlayerProgress::ClearInstance() {
    // Must come before the reason is cleared: the dying document may still save, and that save has
    // to obey a disabled state.
    DropDocument();
    SavingDisabledBecause().clear();
}

bool PlayerProgress::IsSavingDisabled() { return !SavingDisabledBecause().empty(); }

const std::string& PlayerProgress::SavingDisabledReason() { return SavingDisabledBecause(); }

void PlayerProgress::Load() {
    // The previous document hands over its pending changes here, before the stored text is read
    // again below.
    ClearInstance();
    using EStatus = Engine::PreferenceStore::Reading::EStatus;
    Engine::PreferenceStore& store = Engine::PreferenceStore::Current();
    // A reference to the switch itself, so text assigned to it below turns saving off at once and
    // IsSavingDisabled sees it.
    std::string& disabledBecause = SavingDisabledBecause();
    disabledBecause.clear();
    disabledBecause = store.Prepare();
    // Bounded: a document never comes near the limit, and a hostile file must not fill the memory.
    auto reading = store.Read(PrefsKey, SavedDocument::MaxTextBytes);
    // The tests run left to right, so the text is moved only while saving works. If the move
    // fails, the status stays TooLarge and saving is turned off below, which keeps the long text
    // from being overwritten.
    if (reading.status == EStatus::TooLarge && disabledBecause.empty() && KeepOversizedText()) reading = {};
    // An unusable folder is the cause worth naming when the read failed because of it.
    bool unreadable = reading.status == EStatus::Unreadable || reading.status == EStatus::TooLarge;
    if (unreadable && disabledBecause.empty()) {
        // Saving stops because the new document created below would otherwise be written over text
        // that may still be good.
        disabledBecause = "the saved progress cannot be read: " + reading.problem;
    }

    std::unique_ptr<PlayerProgress> progress;
    // Found but empty text counts as no progress: a new document is started and nothing is set
    // aside.
    if (reading.status == EStatus::Found && !reading.value.empty()) {
        std::string error;
        progress = ReadDocument(reading.value, error);
        // With saving disabled the text stays where it is, so there is nothing to keep aside.
        if (!progress && IsSavingDisabled()) {
            Engine::Log::Error(playerProgressLogSource, fmt::format("the saved progress cannot be read ({}); it is left as it is",
                                                      error));
        } else if (!progress) {
            // Has to happen before CreatePlayerProgress, whose immediate save writes to the key
            // this text came from.
            KeepUnreadableText(reading.value, error);
        }
    }
    if (progress) MakeInstance(std::move(progress));
    else CreatePlayerProgress();
    if (IsSavingDisabled()) {
        Engine::Log::Error(playerProgressLogSource, disabledBecause + "; the game goes on, but nothing is saved until the next start");
    }
    // Runs for read and new documents alike, and only once the instance is in place, so code
    // called from it can use Instance().
    Instance().Initialize();
}

void PlayerProgress::CreatePlayerProgress() {
    MakeInstance(std::make_unique<PlayerProgress>());
    Instance().isSoundsEnabled = true;
    Instance().isVibrationEnabled = false;
    // The flags above are set directly, without MarkChanged, so this calls Save outright instead
    // of SaveChanges, which looks at the changed mark.
    Instance().Save();
}

PlayerProgress::PlayerProgress()
    : writer(std::make_unique<Engine::BackgroundPreferenceWriter>(Engine::PreferenceStore::Current())) {}

// The destructor body runs before the members are destroyed, so the fields and the writer are
// still usable for this last save.
PlayerProgress::~PlayerProgress() { SaveChanges(); }

void PlayerProgress::Initialize() {
    // The engine does not know the saved setting, so it is passed on after each load;
    // SetVibrationEnabled does the same for later changes.
    Engine::Haptics::SetEnabled(isVibrationEnabled);
    arenasManager.Initialize();
    ReadNegativeAsZero("collectedCardsCount", collectedCardsCount);
    ReadNegativeAsZero("chestsData.chestsReceivedCount", chestsData.chestsReceivedCount);
    ReadNegativeAsZero("winsCount", winsCount);
}


std::string PlayerProgress::ToDocumentText() const {
    Engine::JsonValue document;
    Engine::Fields::Write(*this, document);
    return SavedDocument::Print(document);
}

void PlayerProgress::SaveChanges() {
    if (changed) Save();
}

void PlayerProgress::Save() {
    // Cleared even when saving is disabled, so the hook does not come back to the same change
    // every frame.
    changed = false;
    if (IsSavingDisabled()) return;
    // The text is built here in full, so changes made after this call cannot slip into a write
    // under way. Handing it over does not prove it is stored; Flush returns that result.
    writer->Write(std::string(PrefsKey), ToDocumentText());
}

bool PlayerProgress::Flush() {
    // Pending changes go to the writer first, otherwise the flush would cover only what was handed
    // over earlier.
    SaveChanges();
    // Nothing of this run reaches the disk, so nothing is durable.
    if (IsSavingDisabled()) return false;
    return writer->Flush();
}

void PlayerProgress::SetDefaultValues() {
    // Resets these two settings only; levels, currencies and the rest of the progress stay as they
    // are.
    isSoundsEnabled = true;
    isVibrationEnabled = false;
    MarkChanged();
}

void PlayerProgress::SetSoundEnabled(bool value) {
    isSoundsEnabled = value;
    MarkChanged();
}

void PlayerProgress::SetVibrationEnabled(bool value) {
    isVibrationEnabled = value;
    Engine::Haptics::SetEnabled(value);
    MarkChanged();
}

void PlayerProgress::SetLevelNumber(int value) {
    levelNumber = value;
    MarkChanged();
}

void PlayerProgress::CompleteLevel() {
    ++completedLevelsCount;
    MarkChanged();
}

void PlayerProgress::SetCompletedLevelsCount(int value) {
    completedLevelsCount = value;
    MarkChanged();
}

void PlayerProgress::CompleteTutorialStep() {
    ++tutorialStep;
    MarkChanged();
}

void PlayerProgress::ToggleWeaponsSelected(bool selected) {
    weaponsSelected = selected;
    MarkChanged();
}

void PlayerProgress::SellWeapon() {
    weaponSold = true;
    MarkChanged();
}

void PlayerProgress::PurchaseNewSecondaryTalent() {
    ++purchasedSecondaryTalentsCount;
    MarkChanged();
}

void PlayerProgress::AddPurchasedTalent(Talents::PurchasedNodeData nodeData) {
    purchasedTalents.push_back(std::move(nodeData));
    MarkChanged();
}

void PlayerProgress::IncrementsDestroyedMilestonesCount() {
    ++destroyedMilestonesCount;
    MarkChanged();
}

void PlayerProgress::IncrementsDestroyedMilestonesCount(std::span<const Rewards::Reward> rewards) {
    IncrementsDestroyedMilestonesCount();
    // One positive amount is enough to queue the whole list: amounts 0 and 5 are passed on
    // together, while 0 and 0, or an empty list, add nothing. The milestone is counted in each
    // case.
    if (std::ranges::any_of(rewards, [](const Rewards::Reward& reward) { return reward.Amount() > 0; }))
        rewardsData.AddRewards(rewards);
}

bool PlayerProgress::ReceiveOldestRewards() {
    if (rewardsData.RewardsToReceiveCount() == 0) return false;
    // A copy: receiving may change the queue's storage.
    std::vector<Rewards::Reward> batch = rewardsData.GetRewardsToReceive().front().Rewards();
    // Removes the batch just copied, as both use the front of the queue. It leaves before its
    // rewards are received, so a save made in between cannot hold it as still to be paid.
    DecrementChestsCount();
    Rewards::RewardExtensions::Receive(batch);
    (void)Flush();
    // Means that a batch was received; the result of the flush is not passed on.
    return true;
}

bool PlayerProgress::IsPurchaseGranted(std::string_view transactionId) const {
    // The ids are part of the saved document, so a payment granted in an earlier run is still
    // found after a restart.
    return std::find(grantedPurchases.begin(), grantedPurchases.end(), transactionId) != grantedPurchases.end();
}

// Does not look for the id itself, so the caller must ask IsPurchaseGranted first or the rewards
// are given again. Rewards and id are both in place before the flush, so one text holds them;
// stored apart, a stop in between could pay twice or record a payment that gave nothing.
bool PlayerProgress::GrantPurchase(std::string transactionId, std::span<const Rewards::Reward> rewards) {
    Rewards::RewardExtensions::Receive(rewards);
    grantedPurchases.push_back(std::move(transactionId));
    MarkChanged();
    // False means the grant is in memory but not known to be on disk, and the payment must then
    // stay unconfirmed.
    return Flush();
}

void PlayerProgress::DecrementChestsCount() {
    // Works on the queue of reward batches, not on chestsData. An empty queue is left alone and
    // causes no save.
    if (rewardsData.RewardsToReceiveCount() == 0) return;
    rewardsData.RemoveRewardAtIndex(0);
    MarkChanged();
}

void PlayerProgress::CompleteMatchTutorial() {
    isMatchTutorialComplete = true;
    MarkChanged();
}

void PlayerProgress::CompleteEnergyTutorial() {
    isEnergyTutorialComplete = true;
    MarkChanged();
}

void PlayerProgress::CompleteCardsTutorial() {
    isCardsTutorialComplete = true;
    MarkChanged();
}

void PlayerProgress::IncrementCollectedCardsCount(int amount) {
    collectedCardsCount += amount;
    MarkChanged();
}

void PlayerProgress::IncrementWinsCount() {
    ++winsCount;
    MarkChanged();
}

void PlayerProgress::IncrementDefeatsCount() {
    ++defeatsCount;
    MarkChanged();
}

void PlayerProgress::SetLastSpinTimeString(std::string value) {
    lastSpinTime = std::move(value);
    MarkChanged();
}

void PlayerProgress::SetMaxCurrencyPerRound(int value) {
    maxCurrencyPerRound = value;
    MarkChanged();
}

void PlayerProgress::ClearLevelProgress() { Engine::Log::Info(playerProgressLogSource, "Clear progress?"); }

// The same list serves reading and writing, so each name is a key of the saved document: renaming
// one cuts it off from the values players already have, and a member not listed here is not kept
// between runs.
void PlayerProgress::Reflect(Engine::Fields& fields) {
    fields.Field("isSoundsEnabled", isSoundsEnabled);
    fields.Field("isVibrationEnabled", isVibrationEnabled);
    fields.Field("levelNumber", levelNumber);
    fields.Field("completedLevelsCount", completedLevelsCount);
    fields.Field("currenciesData", currenciesData);
    fields.Field("tutorialStep", tutorialStep);
    fields.Field("weaponsSelected", weaponsSelected);
    fields.Field("weaponSold", weaponSold);
    fields.Field("purchasedTalents", purchasedTalents);
    fields.Field("purchasedSecondaryTalentsCount", purchasedSecondaryTalentsCount);
    fields.Field("destroyedMilestonesCount", destroyedMilestonesCount);
    fields.Field("rewardsData", rewardsData);
    fields.Field("isMatchTutorialComplete", isMatchTutorialComplete);
    fields.Field("isEnergyTutorialComplete", isEnergyTutorialComplete);
    fields.Field("isCardsTutorialComplete", isCardsTutorialComplete);
    fields.Field("cardsData", cardsData);
    fields.Field("collectedCardsCount", collectedCardsCount);
    fields.Field("lastSpinTime", lastSpinTime);
    fields.Field("maxCurrencyPerRound", maxCurrencyPerRound);
    fields.Field("leaguesData", leaguesData);
    fields.Field("chestsData", chestsData);
    fields.Field("winsCount", winsCount);
    fields.Field("defeatsCount", defeatsCount);
    fields.Field("arenasManager", arenasManager);
    // Kept in the same document as the rewards, which is what lets GrantPurchase store both as one
    // change.
    fields.Field("grantedPurchases", grantedPurchases);
}

}  // namespace Tarvolin::Progress
