#include "engine/Boot.h"

#include <cstdlib>
#include <string_view>
#include <fmt/format.h>

#include "engine/anim/AnimationTypes.h"
#include "engine/assets/Assets.h"
#include "engine/assets/SceneFile.h"
#include "engine/assets/Templates.h"
#include "engine/audio/Audio.h"
#include "engine/audio/null/NullAudioBackend.h"
#include "engine/audio/sdl/SdlAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scenes.h"
#include "engine/input/Input.h"
#include "engine/input/scripted/ScriptedInput.h"
#include "engine/input/sdl/SdlInputBackend.h"
#include "engine/platform/AppStore.h"
#include "engine/platform/DataFolder.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Localization.h"
#include "engine/LiveReload.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/null/NullRenderBackend.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "engine/routines/Routines.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

bool Boot(const BootOptions& options) {
    Time::Reset();
    Scenes::Reset();
    Assets::SetRoot(options.assetsRoot);
    Scenes::SetReader(&SceneFile::Read);
    Routines::Install();
    Physics::Install();
    // Templates name physics layers ("Player", "Enemy"); the physics module owns the names.
    Templates::SetLayerLookup([](std::string_view name) -> std::optional<int> {
        int index = Layers::NameToIndex(name);
        return index < 0 ? std::nullopt : std::optional<int>(index);
    });
    AnimationTypes::Register();
    FrameLoop::AddHook(EFrameStage::Tweens, &Tweens::Advance);
    // The app store answers from the frame, after routines, as a phone's store answers on the main thread.
    FrameLoop::AddHook(EFrameStage::Routines, &AppStore::DeliverQueued);
    if (options.dataDir) DataFolder::SetOverride(*options.dataDir);
    Localization::Initialize(options.assetsRoot / "Localization", options.language);
    if (options.seed) {
        Random::Seed(*options.seed);
        Log::Info("Random", fmt::format("seed {}", *options.seed));
    } else {
        Random::SeedFromEntropy();
    }
    // Drawing goes to a window, to an offscreen surface for screenshots, or nowhere when headless.
    std::unique_ptr<RenderBackend> renderBackend;
    if (options.screenshot)
        renderBackend = SdlRenderBackend::CreateOffscreen(options.windowWidth, options.windowHeight);
    else if (options.headless)
        renderBackend = std::make_unique<NullRenderBackend>(Vector2(float(options.windowWidth), float(options.windowHeight)),
                                                            options.recordDraws);
    else
        renderBackend = SdlRenderBackend::CreateWindowed("Tarvolin", options.windowWidth, options.windowHeight);
    if (!renderBackend) return false;
    Renderer::Use(std::move(renderBackend));
    // Screenshot runs are unattended: nobody listens, and a missing sound device is no reason for noise. Naming an
    // audio driver other than "dummy" in SDL's own variable asks for sound anyway (SDL_AUDIODRIVER=disk records an
    // offscreen run to a file).
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    bool soundAsked = driver && std::string_view(driver) != "dummy";
    bool silent = options.headless || (options.screenshot && !soundAsked);
    Audio::Install(silent ? &NullAudioBackend::Open : &SdlAudioBackend::Open);
    RenderTypes::Register();
    if (options.headless || options.screenshot) Input::Use(std::make_unique<ScriptedInput>());
    else Input::Use(std::make_unique<SdlInputBackend>(&Renderer::WindowToScreen));
    FrameLoop::AddHook(EFrameStage::Input, &Input::Poll);
    UiSystem::Install();  // after Input::Poll: the pointer is routed on this frame's input
    FrameLoop::AddHook(EFrameStage::Render, &Renderer::RenderFrame);
    // After input: a reload at the start of a frame is seen by everything that frame does.
    if (options.liveReload) LiveReload::Start();
    return true;
}

void Shutdown() {
    AppStore::Reset();
    LiveReload::Stop();
    Localization::Reset();
    DataFolder::ClearOverride();
    Routines::Reset();  // before the scenes go: released locals may still touch their hosts
    Tweens::Reset();
    Scenes::Reset();
    UiSystem::Reset();
    Physics::Reset();
    Audio::Reset();
    Assets::Reset();
    Templates::Reset();
    FrameLoop::Reset();
    Input::Reset();
    Renderer::Reset();  // after the scenes: no visual or camera is left to draw
    SortingLayers::Reset();
    DebugDraw::Reset();
    Time::Reset();
}

}  // namespace Engine
