// What saving a realistic document (20 cards, 4 chests, 30 league members) costs the frame thread, next to the
// durable write (temporary file, flush, rename, folder flush) the background writer does for it: a change alone,
// the end of a frame that has changes (serialise, hand over), and a change an operation waits to see durable.
// Disk latency varies from write to write, so the benchmarks that wait for the disk time each save on its own
// and report the median of single saves; the others report the median of repeated runs.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PreferenceStore.h"
#include "game/progress/PlayerProgress.h"

namespace {
using Tarvolin::Progress::PlayerProgress;

constexpr int singleSaves = 300;

std::string RealisticDocument() {
    std::string cards, members;
    for (int i = 0; i < 20; ++i)
        cards += fmt::format(R"({}{{"ID":{},"Level":{},"Progress":{}}})", i ? "," : "", 101 + i, i % 6, i % 4);
    for (int i = 0; i < 30; ++i)
        members += fmt::format(R"({}{{"Name":"Player{:05}","Points":{},"AvatarIndex":{}}})", i ? "," : "",
                               48211 + i * 37, 1500 - i * 45, i % 12);
    return fmt::format(
        R"({{"isSoundsEnabled":true,"isVibrationEnabled":true,"levelNumber":3,"completedLevelsCount":14,)"
        R"("currenciesData":{{"currencyDatas":[{{"Currency":0,"Amount":18450}},{{"Currency":1,"Amount":320}},)"
        R"({{"Currency":2,"Amount":12}}]}},"tutorialStep":0,"weaponsSelected":false,"weaponSold":false,)"
        R"("purchasedTalents":[{{"NodeIndex":[0,-1,-1]}},{{"NodeIndex":[1,-1,-1]}},{{"NodeIndex":[1,0,0]}},)"
        R"({{"NodeIndex":[1,0,1]}}],"purchasedSecondaryTalentsCount":3,"destroyedMilestonesCount":42,)"
        R"("rewardsData":{{"rewardsToReceive":[{{"rewards":[{{"type":0,"currency":0,"cardID":{{"id":0}},)"
        R"("chestID":{{"id":0}},"amount":250}},{{"type":1,"currency":0,"cardID":{{"id":104}},"chestID":{{"id":0}},)"
        R"("amount":3}}]}}]}},"isMatchTutorialComplete":true,"isEnergyTutorialComplete":false,)"
        R"("isCardsTutorialComplete":true,"cardsData":{{"unlockedCards":[{}],"deck":[101,104,107,112],)"
        R"("equippedCardsIDs":[101,102,103,104,107,112]}},"collectedCardsCount":37,"lastSpinTime":"",)"
        R"("maxCurrencyPerRound":0,"leaguesData":{{"isPlayerNameDefined":true,"playerName":"Quillon",)"
        R"("playerAvatarIndex":4,"playerPoints":1320,"currentLeague":3,"members":[{}]}},)"
        R"("chestsData":{{"chestsStates":[)"
        R"({{"ID":1,"IsOpening":true,"CanBeOpened":false,"OpenStartTime":"23-12-2025 09:15:00","TimeLeft":2712.0}},)"
        R"({{"ID":2,"IsOpening":false,"CanBeOpened":true,"OpenStartTime":"22-12-2025 18:02:41","TimeLeft":0.0}},)"
        R"({{"ID":2,"IsOpening":false,"CanBeOpened":false,"OpenStartTime":"","TimeLeft":10800.0}},)"
        R"({{"ID":3,"IsOpening":false,"CanBeOpened":false,"OpenStartTime":"","TimeLeft":28800.0}}],)"
        R"("chestsReceivedCount":17}},"winsCount":61,"defeatsCount":23,"arenasManager":{{"arenasProgression":[)"
        R"({{"ArenaLevel":0,"ArenaPoints":100,"AccessPurchased":true,"RewardReceived":true}},)"
        R"({{"ArenaLevel":1,"ArenaPoints":150,"AccessPurchased":false,"RewardReceived":true}},)"
        R"({{"ArenaLevel":2,"ArenaPoints":40,"AccessPurchased":true,"RewardReceived":false}}]}}}})",
        cards, members);
}

// The document loaded from files in a data folder of its own, removed when the program ends.
class SavedProgress {
public:
    SavedProgress() {
        Engine::Log::SetLevel(Engine::ELogLevel::Error);
        std::string pattern = (std::filesystem::temp_directory_path() / "tarvolin-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        folder = pattern;
        Engine::DataFolder::SetOverride(folder);
        Engine::PreferenceStore::ResetToDefault();
        if (!Engine::PreferenceStore::Current().SetString(PlayerProgress::PrefsKey, RealisticDocument())) std::abort();
        PlayerProgress::Load();
    }
    ~SavedProgress() {
        PlayerProgress::ClearInstance();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    static PlayerProgress& Progress() {
        static SavedProgress saved;
        return PlayerProgress::Instance();
    }

private:
    std::filesystem::path folder;
};

void Serialisation(benchmark::State& state) {
    PlayerProgress& progress = SavedProgress::Progress();
    for (auto _ : state) benchmark::DoNotOptimize(progress.ToDocumentText());
    state.counters["bytes"] = double(progress.ToDocumentText().size());
}
BENCHMARK(Serialisation)->Unit(benchmark::kMicrosecond)->Repetitions(20)->ReportAggregatesOnly();

void DurableWrite(benchmark::State& state) {
    std::string text = SavedProgress::Progress().ToDocumentText();
    Engine::PreferenceStore& store = Engine::PreferenceStore::Current();
    for (auto _ : state) benchmark::DoNotOptimize(store.SetString(PlayerProgress::PrefsKey, text));
}
BENCHMARK(DurableWrite)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1)
    ->Repetitions(singleSaves)
    ->ReportAggregatesOnly();

// A mutator on the frame thread: it only marks the document changed. The change flips a flag, since billions of
// increments would overflow a count.
void Change(benchmark::State& state) {
    PlayerProgress& progress = SavedProgress::Progress();
    for (auto _ : state) progress.ToggleWeaponsSelected(!progress.WeaponsSelected());
    (void)progress.Flush();
}
BENCHMARK(Change)->Unit(benchmark::kMicrosecond)->Repetitions(20)->ReportAggregatesOnly();

// The end of a frame with changes: the document is serialised and handed over while earlier ones are written.
void FrameEndWithChanges(benchmark::State& state) {
    PlayerProgress& progress = SavedProgress::Progress();
    for (auto _ : state) {
        progress.ToggleWeaponsSelected(!progress.WeaponsSelected());
        progress.SaveChanges();
    }
    (void)progress.Flush();
}
BENCHMARK(FrameEndWithChanges)->Unit(benchmark::kMicrosecond)->Repetitions(20)->ReportAggregatesOnly();

// An operation that must be durable before it goes on (a purchase before its confirmation).
void ChangeFlushedDurably(benchmark::State& state) {
    PlayerProgress& progress = SavedProgress::Progress();
    for (auto _ : state) {
        progress.ToggleWeaponsSelected(!progress.WeaponsSelected());
        benchmark::DoNotOptimize(progress.Flush());
    }
}
BENCHMARK(ChangeFlushedDurably)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1)
    ->Repetitions(singleSaves)
    ->ReportAggregatesOnly();

}  // namespace
