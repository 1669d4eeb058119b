/*
 * Carries out the extras the command line asked for around the frames of a run. Make builds them
 * from the parsed options and fails when an output cannot be opened; after that BeforeFrame and
 * AfterFrame bracket every frame, and Finish closes the run. Trouble during the run does not stop
 * it: it is remembered in flags or in the record stream's state, and Finish turns it into exit
 * code 1.
 */
#include "app/FrameHooks.h"

#include <cstdio>

#include "app/StartInArena.h"
#include "app/StartWaitingChest.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "game/autoplay/AutoplayParameters.h"
#include "game/autoplay/SimulatedMatch.h"
#include "game/progress/PlayerProgress.h"

namespace Tarvolin::App {

std::optional<FrameHooks> FrameHooks::Make(const CommandLine& cl, std::optional<std::string> startingDocument,
                                           std::string& error) {
    FrameHooks hooks;
    // Made whatever the options are, because AfterFrame uses the recorder without testing it.
    hooks.replayRecorder.emplace(Engine::Random::CurrentSeed(), std::move(startingDocument));
    hooks.startChestsPending = cl.startChests;
    if (cl.autoplay && cl.arena) hooks.arenaPending = *cl.arena;
    if (cl.screenshots) {
        // Parse accepts --screenshots only together with --every, so the 1 second is a fallback
        // for options put together in some other way.
        hooks.storyboard = Autoplay::Storyboard::Open(*cl.screenshots, cl.every.value_or(1), error);
        if (!hooks.storyboard) return std::nullopt;
    }
    if (cl.autoplay) {
        // The defaults of a missing parameter file still play; Assets has logged that it is missing.
        static const Autoplay::AutoplayParameters fallback;
        const Autoplay::AutoplayParameters* parameters = Autoplay::AutoplayParameters::Instance();
        if (!parameters) parameters = &fallback;
        uint64_t seed = Engine::Random::CurrentSeed();
        Autoplay::ScriptedPlayer player(Autoplay::PolicyFactory::Make(cl.policy, *parameters), *parameters, seed);
        hooks.autoplay.emplace(std::move(player), cl.matches, seed, [](const std::string& line) {
            std::fputs((line + "\n").c_str(), stdout);
            std::fflush(stdout);
        });
        if (cl.record) {
            // The result callback holds its own share of the stream, so it does not depend on
            // where the returned hooks object is moved. Opening truncates: records of an earlier
            // run in the same file are lost.
            auto file = std::make_shared<std::ofstream>(*cl.record, std::ios::binary | std::ios::trunc);
            if (!*file) {
                error = "--record cannot write " + cl.record->string();
                return std::nullopt;
            }
            hooks.recordFile = file;
            hooks.autoplay->OnResult([file](const Autoplay::MatchResult& result) {
                using Progress::PlayerProgress;
                // Read when a match ends, not when the hooks are made. The level number counts
                // from 0 and arenas from 1, so level 0 is recorded as arena 1.
                int arena = PlayerProgress::HasInstance() ? PlayerProgress::Instance().LevelNumber() + 1 : 1;
                auto match = Autoplay::SimulatedMatch::From(result, arena);
                if (!match) return;
                *file << match->ToJson() << '\n';
                // Flushing after each line keeps finished matches on disk if the run is cut short,
                // and brings a write error into the stream's state, where Finish looks for it.
                file->flush();
            });
        }
    }
    return hooks;
}

void FrameHooks::BeforeFrame() {
    if (autoplay) autoplay->BeforeFrame();
}

void FrameHooks::AfterFrame(float frameSeconds) {
    if (autoplay) autoplay->AfterFrame(Engine::Time::TimeSinceStart(), Engine::Time::RealTimeSinceStart());
    // Written whole under one key, atomically, so a bug report can carry the last match as it was played.
    if (std::optional<Autoplay::Replay> replay = replayRecorder->AfterFrame(frameSeconds))
        Engine::PreferenceStore::Current().SetString(LastReplayKey, replay->ToText());
    // Arenas start at 1, which leaves 0 free to mean none. Clearing it makes this a single
    // attempt, even when it fails.
    if (arenaPending > 0) {
        arenaFailed = !StartInArena(arenaPending);
        arenaPending = 0;
    }
    if (startChestsPending) {
        startChestsPending = false;
        startChestsFailed = !StartWaitingChest();
    }
    // The frame before the first has not drawn anything yet: pictures start with the first frame.
    if (!storyboard || pictureFailed || Engine::Time::FrameCount() == 0) return;
    double now = Engine::Time::TimeSinceStart();
    if (!storyboard->IsDue(now)) return;
    if (!Engine::Renderer::SaveScreenshotPng(storyboard->NextFile())) {
        // The renderer has said why; one message is enough for a run that would fail the same way every time.
        pictureFailed = true;
        return;
    }
    // Moves on only after the picture was written.
    storyboard->Advance(now);
}

int FrameHooks::Finish() {
    bool recordFailed = recordFile && !*recordFile;
    if (recordFailed) Engine::Log::Error("App", "--record: a match record could not be written");
    bool failed = pictureFailed || startChestsFailed || arenaFailed || recordFailed;
    // Without a scripted player the hooks' own failures alone decide the code. With one, they
    // still outrank its exit code.
    if (!autoplay) return failed ? 1 : 0;
    autoplay->Stop();
    return failed ? 1 : autoplay->ExitCode();
}

}  // namespace Tarvolin::App
