// The tarvolin executable: parses the command line, boots the engine, loads the first scene and runs frames.
#include <algorithm>
#include <chrono>
#include <memory>
#include <cstdio>
#include <thread>
#include <fmt/format.h>
#include <string>
#include <system_error>
#include <vector>

#include "app/CommandLine.h"
#include "app/FrameHooks.h"
#include "app/ReplayRun.h"
#include "app/Simulator.h"
#include "app/StartWaitingChest.h"
#include "engine/Boot.h"
#include "engine/LiveReload.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/input/Input.h"
#include "engine/platform/AppStore.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/SimulatedAppStore.h"
#include "engine/platform/SimulatedStoreCatalogue.h"
#include "engine/render/Renderer.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/FramePacer.h"
#include "engine/time/Time.h"
#include "game/GameComponentTypes.h"
#include "game/core/ComfortSettings.h"
#include "game/core/Development.h"
#include "game/progress/PlayerProgress.h"
#include "game/ui/iap/StorePurchasePopup.h"
#include "engine/assets/Assets.h"
#include "engine/core/Entity.h"
#include "game/combat/GroundTemplateWriter.h"
#include "game/debug/ArenaPreview.h"
#include "game/debug/SkirmishKinds.h"
#include "game/debug/SkirmishSpawner.h"
#include "game/debug/SiegeScene.h"

namespace {
using Tarvolin::App::CommandLine;

/// The assets folder ships beside the executable; it is never looked up from the working directory.
std::filesystem::path DefaultAssetsFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return exe.parent_path() / "assets";
}

constexpr float FixedFrameTime = 1.f / 60;

/// A run with --seconds also stops after this much real time, so a run paused at time scale 0 ends.
double RealTimeCap(double gameSeconds) { return gameSeconds * 4 + 10; }

/// Loads `assets/Scenes/<name>.json` beside the first scene and makes it the active one.
bool LoadDeveloperScene(const std::string& name) {
    Engine::Scene* scene = Engine::Scenes::LoadNow("Scenes/" + name);
    if (!scene) {
        Engine::Log::Error("App", fmt::format("cannot start the scene '{}' (is there an assets/Scenes/{}.json?)", name, name));
        return false;
    }
    Engine::Scenes::SetCurrent(*scene);
    return true;
}

/// The UnitsBank items of kinds the command line has checked against the known ones.
std::vector<Tarvolin::Gameplay::Units::UnitID> KindIDs(const std::vector<std::string>& kinds) {
    std::vector<Tarvolin::Gameplay::Units::UnitID> ids;
    for (const std::string& kind : kinds)
        ids.emplace_back(Tarvolin::Debug::SkirmishKinds::Find(kind).value_or(0));
    return ids;
}

/// The developer scene Arena shows the arena asked for with --arena.
bool PickArena(int arena) {
    for (Engine::Entity* root : Engine::Scenes::Current().Roots()) {
        if (auto* preview = root->FindBelow<Tarvolin::Debug::ArenaPreview>()) {
            preview->SetArena(arena);
            return true;
        }
    }
    Engine::Log::Error("App", "the scene has no ArenaPreview to show an arena with");
    return false;
}

/// Regenerates the ground stored in the level template `name`, which the command line checked to be a name, never a
/// path.
int GenerateGround(const std::string& name) {
    std::string source = "Templates/Levels/" + name + ".json";
    std::filesystem::path file = Engine::Assets::Root() / source;
    if (!std::filesystem::is_regular_file(file)) {
        Engine::Log::Error("App",
                           fmt::format("there is no level template '{}' ({} does not exist)", name, file.string()));
        return 1;
    }
    return Tarvolin::Gameplay::GroundTemplateWriter::Regenerate(file, source) ? 0 : 1;
}

int PrintProgress() {
    if (!Tarvolin::Progress::PlayerProgress::HasInstance()) {
        Engine::Log::Error("App", "no saved progress was loaded at start-up");
        return 1;
    }
    // The document in memory was never saved, so printing it would show something the data folder does not hold.
    if (Tarvolin::Progress::PlayerProgress::IsSavingDisabled()) {
        Engine::Log::Error("App", "no saved progress to print: " +
                                      Tarvolin::Progress::PlayerProgress::SavingDisabledReason());
        return 1;
    }
    std::string text = Tarvolin::Progress::PlayerProgress::Instance().ToDocumentText();
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    return 0;
}

/// Stores the player's progress before the engine goes, so the last changes survive the exit; a run whose
/// progress could not be written ends with 1 (the store has logged why, and what was lost).
int ShutDown(int result) {
    using Tarvolin::Progress::PlayerProgress;
    Tarvolin::ComfortSettings::RememberWindowPlace();
    if (PlayerProgress::HasInstance()) {
        // With saving disabled the failure was said at start-up; the run itself went as it should.
        bool stored = PlayerProgress::IsSavingDisabled() || PlayerProgress::Instance().Flush();
        if (!stored && result == 0) result = 1;
        PlayerProgress::ClearInstance();
    }
    Engine::Shutdown();
    return result;
}

bool ShouldStop(const CommandLine& cl, const Tarvolin::App::FrameHooks& hooks) {
    if (Engine::Input::QuitRequested() || hooks.IsDone()) return true;
    if (cl.frames && Engine::Time::FrameCount() >= uint64_t(*cl.frames)) return true;
    // A script runs skirmishes one after another: without a length of its own, a headless one ends with its result.
    if (cl.headless && !cl.seconds) {
        auto* skirmish = Tarvolin::Debug::SkirmishSpawner::Instance();
        if (skirmish && skirmish->IsDecided()) return true;
    }
    return cl.seconds && (Engine::Time::TimeSinceStart() >= *cl.seconds - 1e-9 ||
                          Engine::Time::RealTimeSinceStart() >= RealTimeCap(*cl.seconds));
}

/// Runs frames until a stop condition holds. Headless and screenshot runs use the fixed frame time, so a seed
/// reproduces them exactly; a window runs on the real clock, each frame starting at the pacer's next deadline.
/// A headless run with live reload keeps its fixed frame time but waits for each deadline too: unpaced, its whole
/// length would pass before anyone could edit a file.
void RunFrames(const CommandLine& cl, bool fixedFrameTime, Tarvolin::App::FrameHooks& hooks) {
    using Clock = Engine::FramePacer::Clock;
    auto last = Clock::now();
    Engine::FramePacer pacer(last, Engine::Time::TargetFrameRate());
    double reported = 0;
    while (!ShouldStop(cl, hooks)) {
        float frameTime = FixedFrameTime;
        if (!fixedFrameTime || Engine::LiveReload::IsRunning()) {
            std::this_thread::sleep_until(pacer.Next(Clock::now(), Engine::Time::TargetFrameRate()));
        }
        if (!fixedFrameTime) {
            auto now = Clock::now();
            // A stall (a dragged window, a debugger) must not become one enormous game step.
            frameTime = std::min(0.25f, std::chrono::duration<float>(now - last).count());
            last = now;
        }
        hooks.BeforeFrame();
        Engine::Tick(frameTime);
        hooks.AfterFrame(frameTime);
        if (Engine::Time::RealTimeSinceStart() - reported >= 1) {
            reported = Engine::Time::RealTimeSinceStart();
            Engine::Log::Debug("App", fmt::format("frame time {:.2f} ms (smoothed {:.2f} ms)", frameTime * 1000,
                                                  Engine::Time::SmoothDeltaTime() * 1000));
        }
    }
}

int Run(const CommandLine& cl) {
    Engine::BootOptions options;
    options.assetsRoot = cl.assetsDir.value_or(DefaultAssetsFolder());
    options.language = cl.language;
    options.seed = cl.seed;
    options.headless = cl.headless || cl.printProgress || !cl.generateGround.empty();
    options.screenshot = cl.screenshot.has_value() || cl.screenshots.has_value();
    options.dataDir = cl.dataDir;
    std::unique_ptr<Tarvolin::App::ReplayRun> replay;
    if (cl.replay) {
        std::string error;
        replay = Tarvolin::App::ReplayRun::Open(*cl.replay, error);
        if (!replay) {
            Engine::Log::Error("App", error);
            return 1;
        }
        options.seed = replay->Seed();
        options.dataDir = replay->DataDir();
    }
    options.liveReload = cl.dev;
    if (!std::filesystem::is_directory(options.assetsRoot)) {
        Engine::Log::Error("App", fmt::format("the assets folder '{}' does not exist (use --assets DIR)",
                                              options.assetsRoot.string()));
        return 1;
    }
    if (!Engine::Boot(options)) {
        Engine::Shutdown();
        return 1;
    }
    Tarvolin::GameComponentTypes::Register();
    // The desktop's app store is the sandbox one; the player confirms its payments in the game's own window.
    Engine::AppStore::Use(std::make_unique<Engine::SimulatedAppStore>(Engine::SimulatedStoreCatalogue::LoadAuthored(),
                                                                      &Tarvolin::UI::IAP::StorePurchasePopup::Ask));
    Tarvolin::ComfortSettings::Load(!cl.language.empty());
    Tarvolin::Debug::SiegeScene::SetOptions({cl.building, cl.arena});
    if (!cl.generateGround.empty()) return ShutDown(GenerateGround(cl.generateGround));
    // A replay keeps the document the run started from; HasKey does not read (or judge) the stored value.
    bool hadDocument = Engine::PreferenceStore::Current().HasKey(Tarvolin::Progress::PlayerProgress::PrefsKey);
    bool started = cl.scene.empty() ? Engine::Scenes::LoadFirst("Scenes/First") : LoadDeveloperScene(cl.scene);
    // Siege reads its arena from its options (set above) when it starts.
    if (!started || (cl.arena && cl.scene == "Arena" && !PickArena(*cl.arena))) return ShutDown(1);
    if (cl.units || cl.unitsFromCards || !cl.kinds.empty() || (cl.arena && cl.scene == "Skirmish")) {
        auto* skirmish = Tarvolin::Debug::SkirmishSpawner::Instance();
        if (!skirmish) {
            Engine::Log::Error("App", "--units, --kinds and --arena need a scene with a SkirmishSpawner (--scene "
                                      "Skirmish)");
            return ShutDown(1);
        }
        if (cl.units) skirmish->SetUnitsPerSide(*cl.units);
        skirmish->SetUnitsFromCards(cl.unitsFromCards);
        if (cl.arena) skirmish->SetArena(*cl.arena);
        if (!cl.kinds.empty()) {
            skirmish->SetKinds(Tarvolin::Gameplay::EUnitTeam::Player, KindIDs(cl.kinds));
            skirmish->SetKinds(Tarvolin::Gameplay::EUnitTeam::Enemy, KindIDs(cl.vs.empty() ? cl.kinds : cl.vs));
        }
    }
    if (cl.printProgress) {
        // One frame runs the start-up that brings the document up to date; then it is shown as it would be saved.
        Engine::Tick(FixedFrameTime);
        if (cl.startChests && !Tarvolin::App::StartWaitingChest()) return ShutDown(1);
        return ShutDown(PrintProgress());
    }
    if (replay) return ShutDown(replay->Play(!cl.headless));
    std::optional<std::string> startingDocument;
    if (hadDocument && Tarvolin::Progress::PlayerProgress::HasInstance())
        startingDocument = Tarvolin::Progress::PlayerProgress::Instance().ToDocumentText();
    std::string hooksError;
    auto hooks = Tarvolin::App::FrameHooks::Make(cl, std::move(startingDocument), hooksError);
    if (!hooks) {
        Engine::Log::Error("App", hooksError);
        return ShutDown(1);
    }
    RunFrames(cl, cl.headless || options.screenshot, *hooks);
    // A picture of a run stopped before its first frame (--seconds 0) would be blank: draw that first frame.
    if (cl.screenshot && Engine::Time::FrameCount() == 0) Engine::Tick(FixedFrameTime);
    int result = hooks->Finish();
    if (cl.screenshot && !Engine::Renderer::SaveScreenshotPng(*cl.screenshot)) result = 1;
    // A skirmish that could not place its sides has no result to give: a script must not read the run as a fight.
    if (auto* skirmish = Tarvolin::Debug::SkirmishSpawner::Instance(); skirmish && skirmish->Failed()) result = 1;
    return ShutDown(result);
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto cl = CommandLine::Parse(args, error);
    if (!cl) {
        std::fprintf(stderr, "tarvolin: %s\n%s", error.c_str(), CommandLine::Usage().c_str());
        return 2;
    }
    if (cl->help) {
        std::fputs(CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    if (cl->version) {
        std::printf("tarvolin %s\n", TARVOLIN_VERSION);
        return 0;
    }
    if (cl->simulate) {
        Tarvolin::App::Simulator::Options options;
        options.matches = *cl->simulate;
        options.jobs = cl->jobs.value_or(int(std::max(1u, std::thread::hardware_concurrency())));
        options.arena = cl->arena;
        options.policy = cl->policy;
        options.seed = cl->seed.value_or(1);
        options.out = *cl->out;
        options.assetsDir = cl->assetsDir;
        return Tarvolin::App::Simulator::Run(options);
    }
    Engine::Log::SetLevel(cl->logLevel);
    Tarvolin::Development::SetEnabled(cl->dev);
    if (cl->clockOffset) {
        Engine::Clock::SetOffset(*cl->clockOffset);
        Engine::Log::Info("App", fmt::format("--clock-offset: the wall clock reads {} s later for this run",
                                             cl->clockOffset->count()));
    }
    return Run(*cl);
}
