#include "game/progress/PlayerProgress.h"

#include <fmt/format.h>

#include <cassert>
#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PreferenceStore.h"
#include "game/core/StaticRegistries.h"
#include "game/progress/SavedDocument.h"

namespace Tarvolin::Progress {
namespace {
constexpr const char* logSource = "PlayerProgress";

std::unique_ptr<PlayerProgress>& Loaded() {
    static std::unique_ptr<PlayerProgress> instance;
    return instance;
}

// Set once per run by Load, cleared with the instance: the single switch every save passes through.
std::string& SavingDisabledBecause() {
    static std::string reason;
    return reason;
}

void MakeInstance(std::unique_ptr<PlayerProgress> progress) {
    StaticRegistries::Add(&PlayerProgress::ClearInstance);
    Loaded() = std::move(progress);
}

// A key no kept text holds yet: two unreadable texts within one second must not share one.
std::string FreeCorruptKey() {
    std::string dated = fmt::format("{}.corrupt-{}", PlayerProgress::PrefsKey,
                                    Engine::Clock::Format(Engine::Clock::Now(), "yyyyMMdd-HHmmss"));
    std::string key = dated;
    for (int copy = 2; Engine::PreferenceStore::Current().HasKey(key); ++copy) key = fmt::format("{}-{}", dated, copy);
    return key;
}

// The player's progress must never vanish silently: text we cannot read may still be repaired by hand.
void KeepUnreadableText(const std::string& text, std::string_view reason) {
    std::string key = FreeCorruptKey();
    if (Engine::PreferenceStore::Current().SetString(key, text)) {
        Engine::Log::Error(logSource, fmt::format("the saved progress cannot be read ({}); its text is kept under "
                                                  "\"{}\" and a new progress is started",
                                                  reason, key));
    } else {
        Engine::Log::Error(logSource, fmt::format("the saved progress cannot be read ({}) and could not be kept "
                                                  "under \"{}\"; a new progress is started",
                                                  reason, key));
    }
}

// Null when the document's values are unusable as a whole; a field of the wrong type only keeps its default.
std::unique_ptr<PlayerProgress> ReadDocument(const std::string& text, std::string& error) {
    auto document = SavedDocument::Parse(text, error);
    if (!document) return nullptr;
    if (!document->IsObject()) {
        error = fmt::format("expected an object, got {}", document->Describe());
        return nullptr;
    }
    std::vector<std::string> wrongTypes;
    Engine::FieldsContext context{.source = PlayerProgress::PrefsKey, .report = false, .errors = &wrongTypes};
    auto progress = std::make_unique<PlayerProgress>();
    (void)Engine::Fields::Read(*document, *progress, context);
    for (auto& message : wrongTypes) Engine::Log::Warning(logSource, message + "; keeping its default value");
    return progress;
}
}  // namespace

PlayerProgress& PlayerProgress::Instance() {
    assert(Loaded() && "PlayerProgress::Instance: PlayerProgress::Load has not run");
    return *Loaded();
}

bool PlayerProgress::HasInstance() { return Loaded() != nullptr; }

void PlayerProgress::ClearInstance() {
    Loaded().reset();
    SavingDisabledBecause().clear();
}

bool PlayerProgress::IsSavingDisabled() { return !SavingDisabledBecause().empty(); }

const std::string& PlayerProgress::SavingDisabledReason() { return SavingDisabledBecause(); }

void PlayerProgress::Load() {
    using EStatus = Engine::PreferenceStore::Reading::EStatus;
    Engine::PreferenceStore& store = Engine::PreferenceStore::Current();
    std::string& disabledBecause = SavingDisabledBecause();
    disabledBecause.clear();
    disabledBecause = store.Prepare();
    // Bounded: a document never comes near the limit, and a hostile file must not fill the memory.
    auto reading = store.Read(PrefsKey, SavedDocument::MaxTextBytes);
    // An unusable folder is the cause worth naming when the read failed because of it.
    bool unreadable = reading.status == EStatus::Unreadable || reading.status == EStatus::TooLarge;
    if (unreadable && disabledBecause.empty()) {
        disabledBecause = "the saved progress cannot be read: " + reading.problem;
    }

    std::unique_ptr<PlayerProgress> progress;
    if (reading.status == EStatus::Found && !reading.value.empty()) {
        std::string error;
        progress = ReadDocument(reading.value, error);
        // With saving disabled the text stays where it is, so there is nothing to keep aside.
        if (!progress && IsSavingDisabled()) {
            Engine::Log::Error(logSource, fmt::format("the saved progress cannot be read ({}); it is left as it is",
                                                      error));
        } else if (!progress) {
            KeepUnreadableText(reading.value, error);
        }
    }
    if (progress) MakeInstance(std::move(progress));
    else CreatePlayerProgress();
    if (IsSavingDisabled()) {
        Engine::Log::Error(logSource, disabledBecause + "; the game goes on, but nothing is saved until the next start");
    }
    Instance().Initialize();
}

void PlayerProgress::CreatePlayerProgress() {
    MakeInstance(std::make_unique<PlayerProgress>());
    Instance().isSoundsEnabled = true;
    Instance().isVibrationEnabled = false;
    Instance().Save();
}

void PlayerProgress::Initialize() {
    Engine::Haptics::SetEnabled(isVibrationEnabled);
    arenasManager.Initialize();
}

std::string PlayerProgress::ToDocumentText() const {
    Engine::JsonValue document;
    Engine::Fields::Write(*this, document);
    return SavedDocument::Print(document);
}

void PlayerProgress::Save() const {
    if (IsSavingDisabled()) return;
    (void)Engine::PreferenceStore::Current().SetString(PrefsKey, ToDocumentText());
}

void PlayerProgress::SetDefaultValues() {
    isSoundsEnabled = true;
    isVibrationEnabled = false;
    Save();
}

void PlayerProgress::SetSoundEnabled(bool value) {
    isSoundsEnabled = value;
    Save();
}

void PlayerProgress::SetVibrationEnabled(bool value) {
    isVibrationEnabled = value;
    Engine::Haptics::SetEnabled(value);
    Save();
}

void PlayerProgress::SetLevelNumber(int value) {
    levelNumber = value;
    Save();
}

void PlayerProgress::CompleteLevel() {
    ++completedLevelsCount;
    Save();
}

void PlayerProgress::SetCompletedLevelsCount(int value) {
    completedLevelsCount = value;
    Save();
}

void PlayerProgress::CompleteTutorialStep() {
    ++tutorialStep;
    Save();
}

void PlayerProgress::ToggleWeaponsSelected(bool selected) {
    weaponsSelected = selected;
    Save();
}

void PlayerProgress::SellWeapon() {
    weaponSold = true;
    Save();
}

void PlayerProgress::PurchaseNewSecondaryTalent() {
    ++purchasedSecondaryTalentsCount;
    Save();
}

void PlayerProgress::AddPurchasedTalent(Talents::PurchasedNodeData nodeData) {
    purchasedTalents.push_back(std::move(nodeData));
    Save();
}

void PlayerProgress::IncrementsDestroyedMilestonesCount() {
    ++destroyedMilestonesCount;
    Save();
}

void PlayerProgress::DecrementChestsCount() {
    if (rewardsData.RewardsToReceiveCount() == 0) return;
    rewardsData.RemoveRewardAtIndex(0);
    Save();
}

void PlayerProgress::CompleteMatchTutorial() {
    isMatchTutorialComplete = true;
    Save();
}

void PlayerProgress::CompleteEnergyTutorial() {
    isEnergyTutorialComplete = true;
    Save();
}

void PlayerProgress::CompleteCardsTutorial() {
    isCardsTutorialComplete = true;
    Save();
}

void PlayerProgress::IncrementCollectedCardsCount(int amount) {
    collectedCardsCount += amount;
    Save();
}

void PlayerProgress::IncrementWinsCount() {
    ++winsCount;
    Save();
}

void PlayerProgress::IncrementDefeatsCount() {
    ++defeatsCount;
    Save();
}

void PlayerProgress::SetLastSpinTimeString(std::string value) {
    lastSpinTime = std::move(value);
    Save();
}

void PlayerProgress::SetMaxCurrencyPerRound(int value) {
    maxCurrencyPerRound = value;
    Save();
}

void PlayerProgress::ClearLevelProgress() { Engine::Log::Info(logSource, "Clear progress?"); }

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
}

}  // namespace Tarvolin::Progress
