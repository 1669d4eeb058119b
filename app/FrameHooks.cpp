#include "app/FrameHooks.h"

#include <cstdio>

#include "app/StartWaitingChest.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "game/autoplay/AutoplayParameters.h"

namespace Tarvolin::App {

std::optional<FrameHooks> FrameHooks::Make(const CommandLine& cl, std::string& error) {
    FrameHooks hooks;
    hooks.startChestsPending = cl.startChests;
    if (cl.screenshots) {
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
    }
    return hooks;
}

void FrameHooks::BeforeFrame() {
    if (autoplay) autoplay->BeforeFrame();
}

void FrameHooks::AfterFrame() {
    if (autoplay) autoplay->AfterFrame(Engine::Time::TimeSinceStart(), Engine::Time::RealTimeSinceStart());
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
    storyboard->Advance(now);
}

int FrameHooks::Finish() {
    bool failed = pictureFailed || startChestsFailed;
    if (!autoplay) return failed ? 1 : 0;
    autoplay->Stop();
    return failed ? 1 : autoplay->ExitCode();
}

}  // namespace Tarvolin::App
